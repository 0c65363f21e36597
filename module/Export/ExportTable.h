// What the export dialogs write, as values.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ExportTable
{
    std::vector<const char*> headings;
    std::vector<std::vector<std::string>> rows; // each as long as the headings

    // In characters: enough for the column's longest text, within reason.
    [[nodiscard]] int ColumnWidth(size_t column) const;
};

// Each loads its library and lists the records in the columns of the matching import. There is no table when the
// library is missing or fails, which is not the same as a table without rows.
[[nodiscard]] std::optional<ExportTable> ListAddressBook(char book);
[[nodiscard]] std::optional<ExportTable> ListCallMemos(char flag);
[[nodiscard]] std::optional<ExportTable> ListToDos();
