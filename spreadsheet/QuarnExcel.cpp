/*
 * Keeps the one workbook that the QE functions work on, open either for reading or for writing,
 * and turns exceptions into answer codes. Opening first closes whatever was open, so a cancelled
 * or failed opening leaves nothing open. A workbook being read keeps its file's bytes in memory,
 * and one sheet at a time is parsed out of them. A workbook being written collects edits in a
 * draft, which QESave writes out unless one of the edits failed.
 */
#include "QuarnExcel.h"

#include "ReadSheet.h"
#include "system/Dialogs.h"
#include "system/Encoding.h"
#include "system/Files.h"
#include "write/Writers.h"

#include <variant>

using namespace QE;

namespace
{
struct Reading
{
    Bytes file;
    std::optional<Sheet> sheet; // none after QEReadSheet has failed
    int sheetNumber = kFirstSheet;
};

struct Writing
{
    Text path;
    Draft draft;
    bool spoiled = false; // something was left out, so saving would lose it silently
};

std::variant<std::monostate, Reading, Writing> g_workbook;
// Set by a save that succeeded and emptied by QEOpenWrite. Closing leaves it, so QEExecute still
// works after QEClose.
Text g_savedPath;

// No exception may leave the library.
int Guarded(int failure, auto work) noexcept
{
    try
    {
        return work();
    }
    catch (...)
    {
        return failure;
    }
}

// The sheet is parsed before anything is assigned, so a file that is refused leaves g_workbook as
// it was.
int OpenForReading(const Text& path)
{
    Bytes file = ReadWholeFile(path);
    Sheet sheet = ReadSheet(file, 0);
    g_workbook = Reading{std::move(file), std::move(sheet)};
    return kOk;
}

const Sheet* SelectedSheet()
{
    const auto* reading = std::get_if<Reading>(&g_workbook);
    return reading && reading->sheet ? &*reading->sheet : nullptr;
}

// Where no workbook is being written, the change is not run and nothing is spoiled. A change that
// throws halfway leaves in the draft what it had already done, and the draft stays spoiled for as
// long as it is open.
int Edit(auto change)
{
    auto* writing = std::get_if<Writing>(&g_workbook);
    if (!writing)
        return kBadCall;
    const int answer = Guarded(kWriteError, [&] { return change(writing->draft); });
    writing->spoiled |= answer != kOk;
    return answer;
}

// Counted from 1, both ends included.
struct Range
{
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

int Restyle(Draft& draft, const Range& range, auto change)
{
    if (range.firstRow < 1 || range.firstColumn < 1)
        return kBadCall;
    // Rows 2 to 3 are visited as 1 and 2. A range that ends before it begins visits no cell and
    // still answers kOk.
    for (int row = range.firstRow - 1; row < range.lastRow; ++row)
        for (int column = range.firstColumn - 1; column < range.lastColumn; ++column)
            change(draft.StyleAt(row, column));
    return kOk;
}
} // namespace

int __stdcall QEOpenRead()
{
    QEClose();
    return Guarded(kReadError, [] {
        const std::optional<Text> path = AskFileToRead();
        if (!path)
            return kCancelled;
        // The inner guard turns a failed read into an answer, so that the error can be shown; the
        // outer one catches what the dialogs throw.
        const int answer = Guarded(kReadError, [&] { return OpenForReading(*path); });
        if (answer != kOk)
            ShowReadError(*path);
        return answer;
    });
}

int __stdcall QEOpenReadFile(const char* path)
{
    QEClose();
    return Guarded(kReadError, [&] { return OpenForReading(FromAnsi(path)); });
}

int __stdcall QEReadSheet(int sheet)
{
    auto* reading = std::get_if<Reading>(&g_workbook);
    if (!reading || sheet < kFirstSheet)
        return kBadCall;
    if (reading->sheet && reading->sheetNumber == sheet)
        return kOk;

    // Dropped before parsing, so that a failure leaves no cells of the former sheet to be given
    // out, and asking for the same number again parses again.
    reading->sheet.reset();
    reading->sheetNumber = sheet;
    return Guarded(kReadError, [&] {
        reading->sheet = ReadSheet(reading->file, sheet - kFirstSheet);
        return kOk;
    });
}

int __stdcall QEReadRow()
{
    const Sheet* sheet = SelectedSheet();
    return sheet ? static_cast<int>(sheet->Rows()) : -1;
}

int __stdcall QEReadCol()
{
    const Sheet* sheet = SelectedSheet();
    return sheet ? static_cast<int>(sheet->Columns()) : -1;
}

// Counts rows and columns from 0, whereas QESetCell counts them from 1.
const wchar_t* __stdcall QEGetCell(int row, int column)
{
    const Sheet* sheet = SelectedSheet();
    return sheet && row >= 0 && column >= 0 ? AsWide(sheet->At(row, column)) : nullptr;
}

int __stdcall QEOpenWrite(const char* fileName)
{
    QEClose();
    g_savedPath.clear();
    return Guarded(kWriteError, [&] {
        const Text name = FromAnsi(fileName);
        const std::optional<Text> path = IsFullPath(name) ? name : AskFileToWrite(name);
        if (!path)
            return kCancelled;
        RequireWritable(*path);
        g_workbook = Writing{*path, Draft()};
        return kOk;
    });
}

// A number other than the first sheet's also spoils the draft, because Edit records the refusal.
int __stdcall QEOpenSheet(int sheet)
{
    return Edit([&](Draft&) { return sheet == kFirstSheet ? kOk : kBadCall; });
}

int __stdcall QESetCell(int row, int column, const char* /*format*/, const char* text, int width, int background)
{
    constexpr Colour kColourBits = 0x00FFFFFF;

    return Edit([&](Draft& draft) {
        if (row < 1 || column < 1)
            return kBadCall;
        draft.SetText(row - 1, column - 1, FromAnsi(text));
        if (width >= 0)
            draft.SetWidth(column - 1, width);
        // The mask drops the top byte: 0x12345678 is kept as 0x00345678.
        if (background != kUnchanged)
            draft.StyleAt(row - 1, column - 1).background = background & kColourBits;
        return kOk;
    });
}

int __stdcall QESetStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, int style)
{
    return Edit([&](Draft& draft) {
        return Restyle(draft, {firstRow, firstColumn, lastRow, lastColumn},
                       [style](CellStyle& cell) { cell.bordered = style == kStyleThinBorders; });
    });
}

int __stdcall QESetFont(int firstRow, int firstColumn, int lastRow, int lastColumn, const char* face, int points)
{
    return Edit([&](Draft& draft) {
        const uint32_t font = draft.AddFont({FromAnsi(face), static_cast<uint32_t>(points)});
        return Restyle(draft, {firstRow, firstColumn, lastRow, lastColumn},
                       [font](CellStyle& cell) { cell.font = font; });
    });
}

int __stdcall QESave()
{
    const auto* writing = std::get_if<Writing>(&g_workbook);
    if (!writing || writing->spoiled)
        return kWriteError;
    return Guarded(kWriteError, [&] {
        SaveFile(writing->path, Write(writing->draft, FormatOfPath(writing->path)));
        // Reached only once SaveFile has returned. The draft stays open, so it can be edited and
        // saved again.
        g_savedPath = writing->path;
        return kOk;
    });
}

int __stdcall QEClose()
{
    g_workbook = std::monostate();
    return kOk;
}

int __stdcall QEExecute()
{
    if (g_savedPath.empty())
        return kBadCall;
    return OpenForUser(g_savedPath) ? kOk : kReadError;
}
