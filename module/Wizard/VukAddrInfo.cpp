/*
 * Holds one friend's texts and takes them from the sheet into the address book. The constructor
 * reduces the numbers to digits, which the later checks and the registration rely on.
 * CheckComplete comes before CheckDuplicate, which passes over rows already refused.
 */
#include "Wizard/VukAddrInfo.h"

#include "Data/AddressBook.h"
#include "Data/SheetColumns.h"
#include "Data/SiblingLibraries.h"

#include <algorithm>

CVukAddrInfo::CVukAddrInfo(FieldTexts texts) : m_texts(std::move(texts))
{
    using namespace AddrColumn;
    // "02-123-4567" becomes "021234567". A cell without any digit becomes empty, and so counts as
    // a missing number in CheckComplete.
    for (const Index field : {Mobile, Office, Home, Fax, ZipCode})
        m_texts[field] = GetDigitsOnly(m_texts[field]);
}

const CString& CVukAddrInfo::GroupPath() const
{
    return m_texts[AddrColumn::Group];
}

void CVukAddrInfo::CheckComplete()
{
    using namespace AddrColumn;
    if (m_texts[Mobile].IsEmpty() && m_texts[Office].IsEmpty() && m_texts[Home].IsEmpty())
        Refuse(" 1개이상의 전화번호가 등록되야 합니다.");
    if (m_texts[Name].IsEmpty())
        Refuse(" 이름이 없습니다.");
}

bool CVukAddrInfo::CheckDuplicate(char book)
{
    // A row already unchecked is not looked up, and keeps the reasons it has.
    if (!checked || !IsInBook(book))
        return false;
    // Format replaces the status, which loses no reason from Refuse, as a row that was refused
    // does not get here. The row stays selectable, so the user can still check it and import a
    // namesake.
    status.Format("[%s]는 등록된 친구 입니다. 신규 등록 하시려면 이름을 선택해 주세요.",
                  m_texts[AddrColumn::Name].GetString());
    checked = false;
    return true;
}

bool CVukAddrInfo::IsInBook(char book) const
{
    CLibraryList<MAV::List<MAV::Entry>> namesakes;
    // A lookup without a result counts as finding nobody, so the row stays checked.
    if (!CALL_ADDR(MAV_FindDataName, namesakes.Put(), m_texts[AddrColumn::Name].GetString()).value_or(0))
        return false;

    // Two friends who both lack a number of some kind do not share it.
    const auto isOurs = [&](int64_t phone, AddrColumn::Index field) {
        MAV::Phone record{};
        return phone > 0 && !m_texts[field].IsEmpty() && AddrGetPhone(&record, book, phone) &&
               RecordText(record.text) == m_texts[field].View();
    };
    return std::ranges::any_of(namesakes.Records(), [&](const MAV::Entry& entry) {
        // Namesakes from other books do not count. Numbers are compared kind by kind: a mobile
        // number that equals the entry's office number is no match, and the fax number is not
        // compared.
        return entry.book == book && (isOurs(entry.mobile, AddrColumn::Mobile) ||
                                      isOurs(entry.office, AddrColumn::Office) || isOurs(entry.home, AddrColumn::Home));
    });
}

bool CVukAddrInfo::Register(char book, int64_t group) const
{
    using namespace AddrColumn;
    const int64_t entry = AddrNewData(book, m_texts[Name], m_texts[Email], m_texts[Company], m_texts[Department],
                                      m_texts[Title], m_texts[Duty], m_texts[ZipCode], m_texts[Address], m_texts[Memo]);
    if (entry <= 0)
        return false;

    AddrSetDataExt(entry, book, m_texts[NetworkGroup], m_texts[HowMet], m_texts[KeyMan], m_texts[Interests]);
    AddrNewLink(book, group, entry);
    constexpr std::pair<Index, char> kNumbers[] = {
        {Mobile, MAV::kMobile}, {Office, MAV::kOffice}, {Home, MAV::kHome}, {Fax, MAV::kFax}};
    for (const auto& [field, kind] : kNumbers)
    {
        if (m_texts[field].IsEmpty())
            continue;
        // The number is first made as a record of its own, and only then set in the entry as its
        // number of this kind.
        if (const int64_t phone = AddrNewPhone(entry, book, kind, m_texts[field]); phone > 0)
            AddrSetDataNumber(entry, book, kind, phone);
    }
    return true;
}
