/*
 * Checks memos and to-dos against the data library's store and writes them to it. CheckSerial asks
 * the derived class whether the row's serial number is taken. Register does not pass that serial
 * on; success is judged by the record number that the library returns.
 */
#include "Wizard/VukDataInfo.h"

#include "Data/AddressBook.h"
#include "Data/SheetColumns.h"
#include "Data/SiblingLibraries.h"
#include "util/AceStr.h"

namespace
{
// A cell breaks its lines with LF alone, which the host's edit controls do not take for a break.
std::string WithCrLf(std::string_view text)
{
    // Drops each CR and puts one before each LF, so "a\nb" and "a\r\nb" both end as "a\r\nb",
    // without doubled breaks.
    std::string result;
    for (const char byte : text)
    {
        if (byte == '\n')
            result += '\r';
        if (byte != '\r')
            result += byte;
    }
    return result;
}
} // namespace

void CVukDataInfo::CheckSerial()
{
    if (IsInStore())
        Refuse("등록된 메모입니다.");
}

int64_t CVukDataInfo::NumberOf(int field) const
{
    return CAceStr::ToInt64(m_texts[field], 0, 0);
}

bool CVukMemoInfo::IsInStore() const
{
    QES::MemoRecord record{};
    // Only a row whose kind starts with QES::kPersonal is looked up. Other memos count as new,
    // whatever their serial number.
    return m_texts[MemoColumn::Kind].View().starts_with(QES::kPersonal) &&
           CALL_DATA(WUD_GetMemo, &record, NumberOf(MemoColumn::Serial), QES::kPersonal).value_or(0);
}

bool CVukMemoInfo::Register() const
{
    using namespace MemoColumn;
    // Whose memo it becomes follows from m_flag, not from the kind in the sheet.
    const auto memo = CALL_DATA(WUD_NewMemoExt, 0, GetDigitsOnly(m_texts[Caller]), GetDigitsOnly(m_texts[Receiver]), 0,
                                0, m_flag, m_texts[Name], QES::kReceivedCall, m_texts[CallMemo], m_texts[State],
                                m_texts[Content], m_texts[Date]);
    return QES::IsRecordNumber(memo.value_or(0));
}

bool CVukToDoInfo::IsInStore() const
{
    QES::ToDoRecord record{};
    return CALL_DATA(ROF_GetToDo, &record, NumberOf(ToDoColumn::Serial)).value_or(0);
}

bool CVukToDoInfo::Register() const
{
    using namespace ToDoColumn;
    const auto intOf = [this](Index field) { return static_cast<int>(NumberOf(field)); };
    const int64_t toDo = CALL_DATA(ROF_SetToDo, 0, 0, intOf(Option), 0, intOf(X), intOf(Y), intOf(Width), intOf(Height),
                                   WithCrLf(m_texts[Memo].View()).c_str())
                             .value_or(0);
    // The calls below need the number of the new to-do. Their own results do not change what is
    // returned.
    if (!QES::IsRecordNumber(toDo))
        return false;

    CALL_DATA(ROF_SetToDoShow, toDo, FALSE);
    if (const CString phone = GetDigitsOnly(m_texts[Phone]); !phone.IsEmpty())
    {
        // An empty text yields the terminating zero as the kind.
        const char kind = *m_texts[CallMemoKind].GetString();
        CALL_DATA(ROF_SetToDoCallMemo, toDo, 0, 0, 0, NumberOf(CallMemo), kind, phone, m_texts[Name]);
    }
    return true;
}
