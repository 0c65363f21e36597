// The stand-in address-book library: every function asks the stand-in server (standins/server/address_book.py).

#include "ZupAddr.h"

#include "DataStore.h"

using standin::Cells;

namespace
{
standin::DataStore g_book;

MAV::Entry ReadEntry(Cells row)
{
    return {row.Number(), row.Number(), row.Number(), row.Number(), row.Number(), row.Letter(), {}};
}

MAV::Group ReadGroup(Cells row)
{
    MAV::Group group{};
    group.number = row.Number();
    std::string_view(row.Text()).copy(group.name, sizeof group.name);
    return group;
}

MAV::Contact ReadContact(Cells row)
{
    return {row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(),
            row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text()};
}
} // namespace

int MAV_Init(const char* dataFile)
{
    return g_book.Open(__func__, dataFile);
}

int MAV_FindDataName(MAV::List<MAV::Entry>* list, const char* name)
{
    return FillList(list, g_book.Call(__func__, name), ReadEntry);
}

int MAV_GetGroupList(MAV::List<MAV::Group>* list, char book, int64_t parent)
{
    return FillList(list, g_book.Call(__func__, book, parent), ReadGroup);
}

int MAV_GetContactList(MAV::List<MAV::Contact>* list, char book)
{
    return FillList(list, g_book.Call(__func__, book), ReadContact);
}

void MAV_FreeList(void* list)
{
    standin::FreeList<MAV::List<void>>(list);
}

int MAV_GetPhone(MAV::Phone* phone, char book, int64_t number)
{
    *phone = {};
    return CopyFound(g_book.Call(__func__, book, number), phone->text);
}

int MAV_GetLink(MAV::Link* link, char book, int64_t group, int64_t entry)
{
    *link = {};
    return g_book.Number(__func__, book, group, entry) != 0;
}

int MAV_GetSyncInfo(MAV::SyncInfo* info, const char* table)
{
    *info = {};
    return CopyFound(g_book.Call(__func__, table), info->date);
}

int64_t MAV_NewData(char book, const char* name, const char* /*image*/, const char* email, const char* company,
                    const char* team, const char* title, const char* business, const char* zipCode, const char* address,
                    const char* memo)
{
    return g_book.Number(__func__, book, name, email, company, team, title, business, zipCode, address, memo);
}

int MAV_SetDataExt(int64_t entry, char book, const char* networkGroup, const char* /*birthday*/, int /*birthType*/,
                   const char* howMet, const char* keyMan, const char* interests)
{
    return g_book.Number(__func__, entry, book, networkGroup, howMet, keyMan, interests) != 0;
}

int64_t MAV_NewPhone(int64_t entry, char owner, char numberKind, const char* /*code*/, const char* text)
{
    return owner == MAV::kPhoneOfEntry ? g_book.Number(__func__, entry, numberKind, text) : 0;
}

int MAV_SetDataNumber(int64_t entry, char book, char numberKind, int64_t phone)
{
    return g_book.Number(__func__, entry, book, numberKind, phone) != 0;
}

int64_t MAV_NewGroup(char book, const char* name, int64_t parent)
{
    return g_book.Number(__func__, book, name, parent);
}

int MAV_NewLink(char book, int64_t group, int64_t entry)
{
    return g_book.Number(__func__, book, group, entry) != 0;
}

int64_t MAV_Exec(const char* sql)
{
    const standin::Answer answer = g_book.Call(__func__, sql);
    return answer.Succeeded() ? standin::ToNumber(answer.Value()) : -1;
}
