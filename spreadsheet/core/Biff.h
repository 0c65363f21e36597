// The vocabulary of the record stream inside an .xls file: Excel 97's (BIFF8), and where it differs, Excel 5.0 and 95's
// (BIFF5, which Excel 95 extended as BIFF7 under the same version).
#pragma once

#include <cstddef>
#include <cstdint>

namespace QE::Biff
{
enum class Record : uint16_t
{
    Formula = 0x0006,
    Eof = 0x000A,
    Name = 0x0018,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Palette = 0x0092,
    Setup = 0x00A1,
    MulRk = 0x00BD,
    RString = 0x00D6,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    OldFormula = 0x0406, // Excel 4's number, under which some writers store the newer record
    Format = 0x041E,
    Bof = 0x0809,
};

inline constexpr char16_t kStreamName[] = u"Workbook";
inline constexpr char16_t kOldStreamName[] = u"Book"; // Excel 5.0 and 95's, which some writers of Excel 97's kept
inline constexpr uint16_t kVersion = 0x0600;
inline constexpr uint16_t kExcel95Version = 0x0500; // Excel 5.0's too
inline constexpr size_t kRecordHeaderSize = 4;
inline constexpr size_t kMaxRecordSize = 8224; // without the header
inline constexpr size_t kXfSize = 20;
inline constexpr size_t kExcel95XfSize = 16;

// The records that began a workbook before Excel 5, which kept it in a file of its own rather than a compound file.
inline constexpr uint16_t kExcel2Bof = 0x0009;
inline constexpr uint16_t kExcel3Bof = 0x0209;
inline constexpr uint16_t kExcel4Bof = 0x0409;

// What a Bof record begins.
inline constexpr uint16_t kGlobals = 0x0005;
inline constexpr uint16_t kWorksheet = 0x0010;

// The flags before a string's characters.
inline constexpr uint8_t kWideCharacters = 0x01;
inline constexpr uint8_t kHasPhonetics = 0x04;
inline constexpr uint8_t kHasRuns = 0x08;
} // namespace QE::Biff
