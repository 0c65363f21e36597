// The host's address-book library, ZupAddr.dll, as far as the module uses it. It is loaded by name.
//
// Texts are in code page 949. A text that fills its array in a record has no terminator. Record numbers are above 0;
// a function that makes a record returns its number, or 0 or less on failure. An int result is non-zero on success.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MAV
{
inline constexpr char kLibraryName[] = "ZupAddr.dll";

// The two names under which the same book is opened.
inline constexpr char kImportFile[] = "WEX.dat";
inline constexpr char kExportFile[] = "ADT.dat";

// Book kinds.
inline constexpr char kPersonalBook = '1';
inline constexpr char kSharedBook = '2';

// Number kinds.
inline constexpr char kMobile = 'm';
inline constexpr char kOffice = 'o';
inline constexpr char kHome = 'h';
inline constexpr char kFax = 'f';

// What a phone record belongs to: an address-book entry.
inline constexpr char kPhoneOfEntry = 'a';

inline constexpr int64_t kTopGroup = 0;

// Filled by the library and given back with MAV_FreeList. Start it empty.
template <class Record>
struct List
{
    int count = 0;
    Record* records = nullptr;
};

struct Entry
{
    int64_t number;
    int64_t mobile; // these four are the numbers of phone records, or 0
    int64_t office;
    int64_t home;
    int64_t fax;
    char book;
    char reserved[1807];
};
static_assert(sizeof(Entry) == 1848 && offsetof(Entry, mobile) == 8 && offsetof(Entry, office) == 16 &&
              offsetof(Entry, home) == 24 && offsetof(Entry, book) == 40);

struct Phone
{
    char reserved[23];
    char text[233];
};
static_assert(sizeof(Phone) == 256 && offsetof(Phone, text) == 23);

struct Group
{
    int64_t reserved1;
    int64_t number;
    int64_t reserved2;
    char name[40];
};
static_assert(sizeof(Group) == 64 && offsetof(Group, number) == 8 && offsetof(Group, name) == 24);

struct Link
{
    int64_t reserved[25];
};
static_assert(sizeof(Link) == 200);

// A row of the table sync_info.
struct SyncInfo
{
    char reserved[34];
    char date[22];
};
static_assert(sizeof(SyncInfo) == 56 && offsetof(SyncInfo, date) == 34);

// An entry with all that belongs to it. The texts are never null, and last as long as their list.
struct Contact
{
    const char* name;
    const char* groupPath; // from the top of the book, with "/" between the levels
    const char* mobile;
    const char* office;
    const char* home;
    const char* fax;
    const char* company;
    const char* team;
    const char* title;
    const char* business;
    const char* zipCode;
    const char* address;
    const char* email;
    const char* memo;
    const char* networkGroup;
    const char* howMet;
    const char* keyMan;
    const char* interests;
};
static_assert(sizeof(Contact) == 18 * sizeof(char*));
} // namespace MAV

extern "C"
{
// Opens the book. Every other function fails before that.
int __cdecl MAV_Init(const char* dataFile);

// The entries of that name, in all books.
int __cdecl MAV_FindDataName(MAV::List<MAV::Entry>* list, const char* name);

// The groups right below `parent`.
int __cdecl MAV_GetGroupList(MAV::List<MAV::Group>* list, char book, int64_t parent);

// A whole book, oldest entry first. Only the address-book export needs this one.
int __cdecl MAV_GetContactList(MAV::List<MAV::Contact>* list, char book);

// Takes any MAV::List, also an empty one.
void __cdecl MAV_FreeList(void* list);

// These three return 0 when there is no such record.
int __cdecl MAV_GetPhone(MAV::Phone* phone, char book, int64_t number);
int __cdecl MAV_GetLink(MAV::Link* link, char book, int64_t group, int64_t entry);
int __cdecl MAV_GetSyncInfo(MAV::SyncInfo* info, const char* table);

int64_t __cdecl MAV_NewData(char book, const char* name, const char* image, const char* email, const char* company,
                            const char* team, const char* title, const char* business, const char* zipCode,
                            const char* address, const char* memo);
int __cdecl MAV_SetDataExt(int64_t entry, char book, const char* networkGroup, const char* birthday, int birthType,
                           const char* howMet, const char* keyMan, const char* interests);

// A number is made as a phone record, which then becomes the entry's number of its kind.
int64_t __cdecl MAV_NewPhone(int64_t entry, char owner, char numberKind, const char* code, const char* text);
int __cdecl MAV_SetDataNumber(int64_t entry, char book, char numberKind, int64_t phone);

int64_t __cdecl MAV_NewGroup(char book, const char* name, int64_t parent);
int __cdecl MAV_NewLink(char book, int64_t group, int64_t entry);

// Runs one SQL statement on the book's database. Returns less than 0 when it fails.
int64_t __cdecl MAV_Exec(const char* sql);
}
