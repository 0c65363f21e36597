/*
 * Reads contacts, call memos or to-dos through the sibling libraries and turns them into tables of
 * text. A listing function opens a library scope, fetches its list and hands it to TableOfRecords,
 * where the record's type selects the TextsOfRecord overload. Headings follow the order of a
 * column array, while cells are placed by column index, so the array and the indexes must agree. A
 * call that fails or returns 0 gives no table; an empty list gives one with headings only.
 */
#include "Export/ExportTable.h"

#include "Data/SheetColumns.h"
#include "Data/SiblingLibraries.h"

#include <algorithm>

namespace
{
using ExportedTexts = std::vector<std::string>;

std::string FlagText(char flag)
{
    // A zero flag must give an empty text, as a string built from it would hold one null
    // character.
    return flag ? std::string(1, flag) : std::string();
}

ExportedTexts TextsOfRecord(const MAV::Contact& contact)
{
    using namespace AddrColumn;
    // All cells exist from the start, so the order of the assignments does not matter, and a
    // column without one stays empty.
    ExportedTexts texts(Count);
    texts[Name] = contact.name;
    texts[Group] = contact.groupPath;
    texts[Mobile] = contact.mobile;
    texts[Office] = contact.office;
    texts[Home] = contact.home;
    texts[Fax] = contact.fax;
    texts[Company] = contact.company;
    // Here and for Duty the record's field has another name than the column.
    texts[Department] = contact.team;
    texts[Title] = contact.title;
    texts[Duty] = contact.business;
    texts[ZipCode] = contact.zipCode;
    texts[Address] = contact.address;
    texts[Email] = contact.email;
    texts[Memo] = contact.memo;
    texts[NetworkGroup] = contact.networkGroup;
    texts[HowMet] = contact.howMet;
    texts[KeyMan] = contact.keyMan;
    texts[Interests] = contact.interests;
    return texts;
}

ExportedTexts TextsOfRecord(const QES::Memo& memo)
{
    using namespace MemoColumn;
    ExportedTexts texts(Count);
    texts[Receiver] = memo.receiver;
    texts[Caller] = memo.caller;
    texts[Name] = memo.name;
    texts[CallMemo] = memo.callMemo;
    texts[State] = memo.state;
    texts[Date] = memo.date;
    texts[Content] = memo.content;
    texts[Kind] = FlagText(memo.flag);
    // The conversion must stay: a string also accepts a plain integer, and would store it as a
    // single character.
    texts[Serial] = std::to_string(memo.number);
    return texts;
}

ExportedTexts TextsOfRecord(const QES::ToDo& toDo)
{
    using namespace ToDoColumn;
    ExportedTexts texts(Count);
    texts[Serial] = std::to_string(toDo.number);
    texts[Option] = std::to_string(toDo.option);
    texts[X] = std::to_string(toDo.x);
    texts[Y] = std::to_string(toDo.y);
    texts[Width] = std::to_string(toDo.width);
    texts[Height] = std::to_string(toDo.height);
    texts[Phone] = toDo.phone;
    texts[Name] = toDo.name;
    // In a to-do this is a number, while the field of the same name in a memo is text.
    texts[CallMemo] = std::to_string(toDo.callMemo);
    texts[CallMemoKind] = FlagText(toDo.callMemoKind);
    texts[Memo] = toDo.memo;
    return texts;
}

template <class List>
ExportTable TableOfRecords(std::span<const SheetColumn> columns, const CLibraryList<List>& list)
{
    ExportTable table;
    // The table keeps the pointer and not a copy, so the column names must outlive it.
    for (const SheetColumn& column : columns)
        table.headings.push_back(column.name);
    // The cells are strings of their own, so the table stays valid after the list and the library
    // scope have ended.
    for (const auto& record : list.Records())
        table.rows.push_back(TextsOfRecord(record));
    return table;
}
} // namespace

int ExportTable::ColumnWidth(size_t column) const
{
    constexpr size_t kNarrowest = 6;
    constexpr size_t kWidest = 50;
    constexpr size_t kMargin = 2;

    // A Korean letter has two bytes, and is two characters wide.
    size_t longest = std::strlen(headings[column]);
    // Each row must have a cell for this column, as the index is not checked.
    for (const auto& row : rows)
        longest = std::max(longest, row[column].size());
    // A longest text of 10 bytes gives 12, one of 3 gives 5 and is raised to 6, and one of 120 is
    // held at 50. This limits the width alone; the text is not cut.
    return static_cast<int>(std::clamp(longest + kMargin, kNarrowest, kWidest));
}

std::optional<ExportTable> ListAddressBook(char book)
{
    // The scope is declared before the list here too, and so outlives it.
    const CAddrLibraryScope library(MAV::kExportFile);
    CLibraryList<MAV::List<MAV::Contact>> contacts;
    if (!CALL_ADDR(MAV_GetContactList, contacts.Put(), book).value_or(0))
        return std::nullopt;
    return TableOfRecords(AddrHeaderNames, contacts);
}

std::optional<ExportTable> ListCallMemos(char flag)
{
    const CDataLibraryScope library;
    CLibraryList<QES::List<QES::Memo>> memos;
    if (!CALL_DATA(WUD_GetMemoList, memos.Put(), flag).value_or(0))
        return std::nullopt;
    return TableOfRecords(MemoHeaderNames, memos);
}

std::optional<ExportTable> ListToDos()
{
    const CDataLibraryScope library;
    CLibraryList<QES::List<QES::ToDo>> toDos;
    if (!CALL_DATA(ROF_GetToDoList, toDos.Put()).value_or(0))
        return std::nullopt;
    return TableOfRecords(ToDoHeaderNames, toDos);
}
