#pragma once

#include "ExcelLibrary.h"

#include <string>

// The first sheet of a workbook, open for reading until the end of the scope.
class CSheetReader
{
public:
    // The library lets the user pick the file, and tells them when it cannot be read.
    CSheetReader();
    // Shows no window.
    explicit CSheetReader(const char* path);
    CSheetReader(const CSheetReader&) = delete;
    CSheetReader& operator=(const CSheetReader&) = delete;
    ~CSheetReader();

    // An empty sheet is readable too.
    [[nodiscard]] bool IsReadable() const { return m_rows >= 0 && m_columns >= 0; }
    [[nodiscard]] int Rows() const { return m_rows; }
    [[nodiscard]] int Columns() const { return m_columns; }
    // Both count from 0.
    [[nodiscard]] std::string Text(int row, int column) const;

private:
    void SelectFirstSheet();

    UniqueLibrary m_library = LoadExcelLibrary();
    // Looked up once: finding it takes longer than reading a cell.
    decltype(&QEGetCell) m_getCell = E_FIND_FUNCTION(m_library.Get(), QEGetCell);
    bool m_open;
    int m_rows = -1;
    int m_columns = -1;
};
