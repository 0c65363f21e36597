#pragma once

#include "ExcelLibrary.h"

#include <span>

// Writes a sheet through the spreadsheet library, row after row, in the look that all our exports share. A workbook
// that was not saved is dropped, and the file of its name stays as it was.
class CZupExcel
{
public:
    struct Heading
    {
        const char* text;
        int width; // of the column, in characters
    };

    CZupExcel() = default;
    CZupExcel(const CZupExcel&) = delete;
    CZupExcel& operator=(const CZupExcel&) = delete;
    ~CZupExcel() { Close(); }

    [[nodiscard]] bool HasLibrary() const { return static_cast<bool>(m_library); }

    // Answers as QEOpenWrite does; QE::kBadCall without the library.
    [[nodiscard]] int Open(const char* fileName);
    void WriteHeader(std::span<const Heading> headings);
    void WriteRow(std::span<const char* const> texts);
    // Also closes the workbook. False when the file was not written.
    [[nodiscard]] bool Save();
    // In the user's program.
    void ShowSavedFile() const;

    // The header row counts.
    [[nodiscard]] int GetRowCount() const { return m_rowCount; }

private:
    // A row without the library's cell writer is lost, and so is the workbook.
    void BeginRow();
    void EndRow(int columnCount) const;
    void Close();

    UniqueLibrary m_library = LoadExcelLibrary();
    // Looked up once: finding it takes as long as writing a cell.
    decltype(&QESetCell) m_setCell = E_FIND_FUNCTION(m_library.Get(), QESetCell);
    int m_rowCount = 0;
    bool m_open = false;
    bool m_cellLost = false;
};
