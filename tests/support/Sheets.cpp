/*
 * Loads the built spreadsheet library anew for each call, looks up its functions by name and
 * writes or reads the first sheet cell by cell. Both directions follow a fixed order: open the
 * file, choose the sheet, handle the cells, close. The function pointers hold only while the local
 * library handle lives.
 */
#include "support/Sheets.h"

#include "QuarnExcel.h"
#include "support/Host.h"
#include "util/Encoding.h"
#include "util/Library.h"

#include <stdexcept>

namespace test
{
std::string WriteSheet(const std::string& path, const SheetRows& rows)
{
    const UniqueLibrary library = ELoadLibrary(BuiltFile(QE::kLibraryName));
    auto* setCell = E_FIND_FUNCTION(library.Get(), QESetCell);
    E_FIND_FUNCTION(library.Get(), QEOpenWrite)(path.c_str());
    E_FIND_FUNCTION(library.Get(), QEOpenSheet)(QE::kFirstSheet);
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        // Writing counts cells from 1, so rows[0][0] goes to row 1, column 1; reading below counts
        // from 0.
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            setCell(row + 1, column + 1, QE::kTextFormat, rows[row][column].c_str(), QE::kUnchanged, QE::kUnchanged);
    }
    // The result is kept until after the close, so that a failed save also closes the workbook
    // before it throws.
    const int saved = E_FIND_FUNCTION(library.Get(), QESave)();
    E_FIND_FUNCTION(library.Get(), QEClose)();
    if (saved != QE::kOk)
        throw std::runtime_error("cannot write " + path);
    return path;
}

SheetRows ReadSheet(const std::string& path)
{
    const UniqueLibrary library = ELoadLibrary(BuiltFile(QE::kLibraryName));
    if (E_FIND_FUNCTION(library.Get(), QEOpenReadFile)(path.c_str()) != QE::kOk)
        throw std::runtime_error("cannot read " + path);
    E_FIND_FUNCTION(library.Get(), QEReadSheet)(QE::kFirstSheet);

    auto* getCell = E_FIND_FUNCTION(library.Get(), QEGetCell);
    const int columns = E_FIND_FUNCTION(library.Get(), QEReadCol)();
    SheetRows rows(E_FIND_FUNCTION(library.Get(), QEReadRow)());
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const wchar_t* text = getCell(row, column);
            // A null cell becomes an empty text, which keeps every row at the full column count.
            rows[row].push_back(text ? EFromWide(text) : "");
        }
    }
    E_FIND_FUNCTION(library.Get(), QEClose)();
    return rows;
}
} // namespace test
