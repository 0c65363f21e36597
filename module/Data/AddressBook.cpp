#include "Data/AddressBook.h"

#include "Data/AddressSync.h"
#include "Data/SiblingLibraries.h"
#include "Settings.h"
#include "util/AceXmlParser.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr char kServlet[] = "/servlet/quarn.gimo.address.AddressSync";
constexpr char kOtherServerBook = '4';

bool IsOnServer(char book)
{
    return book == MAV::kSharedBook || book == kOtherServerBook;
}

// One request to the servlet, on a client of its own.
class CServletCall
{
public:
    explicit CServletCall(const char* mode)
    {
        m_client.Open();
        m_client.AddParam("mode", mode);
    }

    template <class Value>
    CServletCall& With(const char* name, Value value)
    {
        m_client.AddParam(name, value);
        return *this;
    }

    int64_t Answer(const char* element, int64_t unanswered = 0)
    {
        const CEString address = Settings::SyncServerPage(kServlet);
        if (address.IsEmpty() || !m_client.Request(address.c_str()))
            return unanswered;
        return GetServerItemValue(m_client.GetAnswer().c_str(), element);
    }

private:
    CHTTPClient m_client;
};
} // namespace

int64_t AddrNewData(char book, const char* name, const char* email, const char* company, const char* team,
                    const char* title, const char* business, const char* zipCode, const char* address, const char* memo)
{
    if (!IsOnServer(book))
    {
        return CALL_ADDR(MAV_NewData, book, name, nullptr, email, company, team, title, business, zipCode, address,
                         memo)
            .value_or(0);
    }
    return CServletCall("add_addr_data")
        .With("svc", book)
        .With("cg_seqno", g_SyncKeys.cg_seqno)
        .With("ad_name", name)
        .With("ad_image", "")
        .With("ad_email", email)
        .With("ad_company", company)
        .With("ad_team", team)
        .With("ad_title", title)
        .With("ad_business", business)
        .With("ad_zipcode", zipCode)
        .With("ad_address", address)
        .With("ad_memo", memo)
        .Answer("ad_seqno");
}

int64_t AddrSetDataExt(int64_t entry, char book, const char* networkGroup, const char* howMet, const char* keyMan,
                       const char* interests)
{
    if (!IsOnServer(book))
        return CALL_ADDR(MAV_SetDataExt, entry, book, networkGroup, nullptr, 0, howMet, keyMan, interests).value_or(0);
    return CServletCall("upd_addr_data2")
        .With("svc", book)
        .With("ad_seqno", entry)
        .With("ng_name", networkGroup)
        .With("ad_birthday", "")
        .With("ad_birth_type", "")
        .With("ad_met_chance", howMet)
        .With("ad_keyman", keyMan)
        .With("ad_favorite", interests)
        .Answer("ad_seqno");
}

int64_t AddrNewPhone(int64_t entry, char book, char numberKind, const char* text)
{
    if (!IsOnServer(book))
        return CALL_ADDR(MAV_NewPhone, entry, MAV::kPhoneOfEntry, numberKind, nullptr, text).value_or(0);
    return CServletCall("add_addr_phone")
        .With("ad_seqno", entry)
        .With("ap_info", MAV::kPhoneOfEntry)
        .With("ap_number_kind", numberKind)
        .With("ap_number_type", book)
        .With("ap_number_code", "")
        .With("ap_number", text)
        .Answer("ap_seqno", -1);
}

int64_t AddrSetDataNumber(int64_t entry, char book, char numberKind, int64_t phone)
{
    if (entry <= 0)
        return 0;
    if (!IsOnServer(book))
        return CALL_ADDR(MAV_SetDataNumber, entry, book, numberKind, phone).value_or(0);
    return CServletCall("upd_addr_telnum")
        .With("svc", book)
        .With("ad_seqno", entry)
        .With("ap_number_kind", numberKind)
        .With("ap_seqno", phone)
        .Answer("ad_seqno");
}

int64_t AddrNewGroup(char book, const char* name, int64_t parent)
{
    if (!IsOnServer(book))
        return CALL_ADDR(MAV_NewGroup, book, name, parent).value_or(0);
    return CServletCall("add_addr_group")
        .With("svc", book)
        .With("cg_seqno", g_SyncKeys.cg_seqno)
        .With("ag_name", name)
        .With("ag_parent", parent)
        .Answer("ag_seqno");
}

int64_t AddrNewLink(char book, int64_t group, int64_t entry)
{
    MAV::Link link{};
    if (CALL_ADDR(MAV_GetLink, &link, book, group, entry).value_or(0))
        return 0;
    if (!IsOnServer(book))
        return CALL_ADDR(MAV_NewLink, book, group, entry).value_or(0);
    return CServletCall("add_addr_link")
        .With("svc", book)
        .With("cg_seqno", g_SyncKeys.cg_seqno)
        .With("ag_seqno", group)
        .With("ad_seqno", entry)
        .Answer("ag_seqno");
}

bool AddrGetPhone(MAV::Phone* record, char book, int64_t phone)
{
    return CALL_ADDR(MAV_GetPhone, record, book, phone).value_or(0) != 0;
}

int64_t GetServerItemValue(const char* answer, const char* name)
{
    CAceXmlNode document;
    CAceXmlParser(&document, answer).Parse();
    const CAceXmlNode* item = document.FindChild("item");
    // A number that was cut short would name somebody else's record.
    return item && document.IsComplete() ? item->GetChildInt(name) : -1;
}

CString GetDigitsOnly(const char* text)
{
    std::string digits;
    std::ranges::copy_if(ETextView(text), std::back_inserter(digits), ETextView::IsDigit);
    return digits;
}
