// QuarnExcel.dll: the cell texts of an .xls, .xlsx or .csv sheet in, a plainly formatted sheet out.
//
// One workbook is open at a time, for reading or for writing; opening another closes it. Call from one thread.
// Narrow texts are in the ANSI code page. No function changes the process's current directory.
//
//   reading: QEOpenRead or QEOpenReadFile, QEReadSheet, QEReadRow, QEReadCol, QEGetCell..., QEClose
//   writing: QEOpenWrite, QEOpenSheet, QESetCell / QESetStyle / QESetFont..., QESave, QEClose, perhaps QEExecute
#pragma once

namespace QE
{
inline constexpr char kLibraryName[] = "QuarnExcel.dll";

// Answers.
inline constexpr int kOk = 200;
inline constexpr int kCancelled = 204;  // the user left the file dialog without a file
inline constexpr int kBadCall = 400;    // no workbook is open that way, or an argument is out of range
inline constexpr int kReadError = 501;  // missing, foreign, encrypted, damaged or too large
inline constexpr int kWriteError = 502; // the file cannot be written, or its format cannot hold the sheet

// Arguments.
inline constexpr int kFirstSheet = 1;
inline constexpr int kUnchanged = -1; // for a width or a background
inline constexpr char kTextFormat[] = "@";
inline constexpr int kStylePlain = 0;
inline constexpr int kStyleThinBorders = 1;
} // namespace QE

extern "C"
{
// Lets the user pick a file and opens it. A file that cannot be read is reported to the user as well.
int __stdcall QEOpenRead();

// Opens the file without showing any window. Its format is told by its content. The first sheet is read whole here,
// so a damaged one is refused at once, and the file is not kept open.
int __stdcall QEOpenReadFile(const char* path);

// Selects a sheet, counted from 1.
int __stdcall QEReadSheet(int sheet);

// The rows and columns from A1 to the last cell that holds something; -1 when no sheet is selected.
int __stdcall QEReadRow();
int __stdcall QEReadCol();

// The text of a cell, counted from (0, 0) for A1; null for an empty one. It stays valid until another sheet is
// selected or the workbook is closed.
const wchar_t* __stdcall QEGetCell(int row, int column);

// Starts a new workbook. A full path is taken as it is; a bare name presets a save dialog. The extension picks the
// format, .xls when it names none of the three. Nothing is replaced before QESave.
int __stdcall QEOpenWrite(const char* fileName);

// Selects the sheet to write. A written workbook has one sheet, so only QE::kFirstSheet is accepted.
int __stdcall QEOpenSheet(int sheet);

// Sets a cell, counted from (1, 1) for A1. The text is always stored as text, under QE::kTextFormat, whatever the
// format says. The width is the column's, in characters; the background is a COLORREF; either may be QE::kUnchanged.
int __stdcall QESetCell(int row, int column, const char* format, const char* text, int width, int background);

// These two apply to a range of cells, counted from 1, both ends included.
int __stdcall QESetStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, int style);
int __stdcall QESetFont(int firstRow, int firstColumn, int lastRow, int lastColumn, const char* face, int points);

// Answers QE::kOk or QE::kWriteError. An existing file is replaced only once the new one is complete, and a workbook
// that refused a cell is not saved at all.
int __stdcall QESave();

// Closes the workbook without saving it.
int __stdcall QEClose();

// Opens the file that the last written workbook was saved to in the user's program, also after QEClose.
int __stdcall QEExecute();
}
