#include "parse/xls/XlsParser.h"

#include "parse/NumberStyles.h"
#include "parse/xls/BiffReader.h"
#include "parse/xls/XlsDecryption.h"

namespace QE
{
namespace
{
using Biff::Record;

struct CellHead
{
    uint32_t row;
    uint32_t column;
    uint16_t style;
};

// Its head is read for every cell, and returned, as a view is passed, through memory: inlined, the parse of the
// bench's .xls sheet took 14.2 to 15.3 ms instead of 15.5 to 15.9, in a Windows program.
QE_INLINE_PER_CELL CellHead ReadCellHead(ByteReader& fields)
{
    return {fields.U16(), fields.U16(), fields.U16()};
}

// A number packed into 30 bits: an integer or the top of a double, perhaps times 100.
double UnpackRk(uint32_t rk)
{
    constexpr uint32_t kHundredths = 1;
    constexpr uint32_t kInteger = 2;

    const double value = rk & kInteger ? static_cast<int32_t>(rk) >> 2
                                       : std::bit_cast<double>(uint64_t{rk & ~(kHundredths | kInteger)} << 32);
    return rk & kHundredths ? value / 100 : value;
}

TextView ErrorText(uint8_t code)
{
    switch (code)
    {
    case 0x00:
        return u"#NULL!";
    case 0x07:
        return u"#DIV/0!";
    case 0x0F:
        return u"#VALUE!";
    case 0x17:
        return u"#REF!";
    case 0x1D:
        return u"#NAME?";
    case 0x24:
        return u"#NUM!";
    default:
        return u"#N/A";
    }
}

// The code page that a CodePage record names, in the system's numbers.
unsigned SystemCodePage(uint16_t recorded)
{
    constexpr uint16_t kExcelMacRoman = 0x8000;
    constexpr uint16_t kExcelWindowsLatin = 0x8001; // Excel 2 and 3's name for 1252
    constexpr unsigned kMacRoman = 10000;
    constexpr unsigned kWindowsLatin = 1252;

    if (recorded == kExcelMacRoman)
        return kMacRoman;
    return recorded == kExcelWindowsLatin ? kWindowsLatin : recorded;
}

class XlsParser
{
public:
    XlsParser(ByteView stream, CodePageDecoder decode, CryptographySource cryptography)
        : m_stream(stream), m_records(stream), m_decode(decode), m_cryptography(cryptography)
    {
    }

    Sheet Parse(size_t sheetIndex)
    {
        Require(m_records.Next() == Record::Bof, "not a workbook");
        const uint16_t version = Fields().U16();
        Require(version == Biff::kVersion || version == Biff::kExcel95Version, "not a workbook of Excel 5.0 or later");
        m_excel95 = version == Biff::kExcel95Version;
        for (Record record{}; (record = m_records.Next()) != Record::Eof;)
            ReadGlobal(record);

        Require(sheetIndex < m_sheetOffsets.size(), "no such sheet");
        m_records = BiffReader(m_stream, m_sheetOffsets[sheetIndex]);
        ReadWorksheet();
        return std::move(m_sheet);
    }

private:
    ByteReader& Fields() { return m_records.Fields(); }

    void ReadGlobal(Record record)
    {
        switch (record)
        {
        case Record::FilePass:
            Decrypt();
            break;
        case Record::BoundSheet:
            ReadSheetEntry();
            break;
        case Record::Sst:
            ReadSharedTexts();
            break;
        case Record::CodePage:
            m_codePage = SystemCodePage(ReadSetting("the code page record is damaged"));
            break;
        case Record::DateMode:
        {
            const bool from1904 = ReadSetting("the date system record is damaged") != 0;
            m_styles.SetDateSystem(from1904 ? DateSystem::From1904 : DateSystem::From1900);
            break;
        }
        case Record::Format:
        case Record::Xf:
            ReadLook(record);
            break;
        default:
            break;
        }
    }

    // Goes on in a decrypted copy of the stream, from where the records after the FilePass record begin. Without one,
    // the stream is read where it lies.
    void Decrypt()
    {
        Require(m_decrypted.empty(), "the workbook's encryption header is malformed");
        const size_t encryptedFrom = m_stream.size() - m_records.Left();
        m_decrypted = DecryptXls(m_stream, encryptedFrom, Fields().Take(Fields().Left()), m_excel95, m_cryptography);
        m_stream = m_decrypted;
        m_records = BiffReader(m_stream, encryptedFrom);
    }

    // The code page and the date system change the texts and the dates that the cells give, so a record of them that
    // cannot be read refuses the workbook: what it held is not guessed.
    uint16_t ReadSetting(const char* damaged)
    {
        Require(Fields().Left() >= sizeof(uint16_t), damaged);
        return Fields().U16();
    }

    // Writers now and then get wrong the records that say how cells look, number formats and styles, which hold none
    // of the cells' texts or values. One that cannot be read is passed over, and what it describes keeps what it has
    // without it: a format's id the built-in format of that id or the plain number, a style its place and the plain
    // number.
    void ReadLook(Record record)
    {
        if (record == Record::Format)
            ReadFormat();
        else
            m_styles.AddStyle(ReadStyleFormat());
    }

    void ReadFormat()
    {
        if (Fields().Left() < sizeof(uint16_t))
            return; // nothing says which format it was
        const uint16_t id = Fields().U16();
        std::optional<Text> code;
        try
        {
            code = ReadFormatCode();
        }
        catch (const Refusal&)
        {
            return m_styles.DefineDefault(id);
        }
        m_styles.DefineFormat(id, *code);
    }

    // The id of the style's number format.
    uint16_t ReadStyleFormat()
    {
        if (Fields().Left() < (m_excel95 ? Biff::kExcel95XfSize : Biff::kXfSize))
            return NumberStyles::kGeneral;
        Fields().Skip(2); // font
        return Fields().U16();
    }

    // Taken as far as its record holds it.
    Text ReadFormatCode()
    {
        constexpr size_t kExcel95SizeFieldSize = 1;

        return m_excel95 ? m_decode(m_records.ByteStringInRecord(kExcel95SizeFieldSize), m_codePage)
                         : m_records.StringInRecord();
    }

    // A cell's text, which Excel 95 stores as bytes in the workbook's code page, and a later Excel as characters that
    // are written where the sheet keeps them.
    void SetText(const CellHead& cell)
    {
        constexpr size_t kSizeFieldSize = 2;

        if (m_excel95)
            return Set(cell, m_decode(m_records.ByteString(kSizeFieldSize), m_codePage));
        m_sheet.Write(cell.row, cell.column, m_records.StringLength(),
                      [&](char16_t* out) { return m_records.StringCharacters(out); });
    }

    void ReadSheetEntry()
    {
        constexpr uint8_t kWorksheetType = 0; // not a chart or macros

        const uint32_t offset = Fields().U32();
        Fields().Skip(1); // visibility
        if (Fields().U8() == kWorksheetType)
            m_sheetOffsets.push_back(offset);
    }

    // Writers get the counts wrong, so the data decides. A text that is missing shows when a cell asks for it.
    void ReadSharedTexts()
    {
        constexpr size_t kSmallestString = 3; // its length and flags

        Fields().Skip(4); // count of uses
        m_sheet.ReserveShared(std::min<size_t>(Fields().U32(), m_stream.size() / kSmallestString));
        while (m_records.HasMore())
            m_sheet.AddShared(m_records.StringLength(), [&](char16_t* out) { return m_records.StringCharacters(out); });
    }

    void ReadWorksheet()
    {
        Require(m_records.Next() == Record::Bof, "no sheet where one should begin");
        // A chart on the sheet brings records of its own, cells among them, between another Bof and Eof.
        for (size_t depth = 1; depth > 0;)
        {
            const Record record = m_records.Next();
            if (record == Record::Bof)
                ++depth;
            else if (record == Record::Eof)
                --depth;
            else if (depth == 1)
                ReadCell(record);
        }
        Require(!m_awaitingText, "a formula's text is missing");
    }

    void ReadCell(Record record)
    {
        switch (record)
        {
        case Record::LabelSst:
        {
            const CellHead cell = ReadCellHead(Fields());
            m_sheet.SetShared(cell.row, cell.column, Fields().U32());
            break;
        }
        case Record::Label:
        case Record::RString:
        {
            SetText(ReadCellHead(Fields()));
            break;
        }
        case Record::Number:
        {
            const CellHead cell = ReadCellHead(Fields());
            SetNumber(cell, std::bit_cast<double>(Fields().U64()));
            break;
        }
        case Record::Rk:
        case Record::MulRk:
            ReadPackedNumbers();
            break;
        case Record::BoolErr:
        {
            const CellHead cell = ReadCellHead(Fields());
            const uint8_t value = Fields().U8();
            Set(cell, Fields().U8() ? ErrorText(value) : BooleanText(value != 0));
            break;
        }
        case Record::Formula:
        case Record::OldFormula:
            ReadFormulaResult();
            break;
        case Record::String:
            if (m_awaitingText)
                SetText(*m_awaitingText);
            m_awaitingText.reset();
            break;
        default:
            break;
        }
    }

    // One number, or several for neighbouring columns.
    void ReadPackedNumbers()
    {
        constexpr size_t kStyleAndNumberSize = 6;

        CellHead cell = ReadCellHead(Fields());
        SetNumber(cell, UnpackRk(Fields().U32()));
        while (Fields().Left() >= kStyleAndNumberSize)
        {
            ++cell.column;
            cell.style = Fields().U16();
            SetNumber(cell, UnpackRk(Fields().U32()));
        }
    }

    // The stored result is a double, unless its top bits mark it as something else.
    void ReadFormulaResult()
    {
        constexpr uint64_t kNotANumber = 0xFFFF;
        constexpr uint8_t kText = 0;
        constexpr uint8_t kBoolean = 1;
        constexpr uint8_t kError = 2;

        Require(!m_awaitingText, "a formula's text is missing");
        const CellHead cell = ReadCellHead(Fields());
        const uint64_t result = Fields().U64();
        const auto type = static_cast<uint8_t>(result);
        const auto value = static_cast<uint8_t>(result >> 16);

        if (result >> 48 != kNotANumber)
            SetNumber(cell, std::bit_cast<double>(result));
        else if (type == kText)
            m_awaitingText = cell;
        else if (type == kBoolean)
            Set(cell, BooleanText(value != 0));
        else if (type == kError)
            Set(cell, ErrorText(value));
    }

    void Set(const CellHead& cell, TextView text) { m_sheet.Set(cell.row, cell.column, text); }
    void SetNumber(const CellHead& cell, double value)
    {
        if (IsExactWhole(value) && ShowsPlainly(cell.style))
            m_sheet.Write(cell.row, cell.column, kMaxExactWholeSize,
                          [&](char16_t* out) { return WriteExactWhole(value, out); });
        else
            Set(cell, m_styles.Show(value, cell.style));
    }

    // Neighbouring cells mostly share a style, so its answer is kept.
    bool ShowsPlainly(uint16_t style)
    {
        if (style != m_plainStyle.style)
            m_plainStyle = {style, m_styles.ShowsPlainly(style)};
        return m_plainStyle.plain;
    }

    ByteView m_stream;
    BiffReader m_records;
    CodePageDecoder m_decode;
    CryptographySource m_cryptography;
    Bytes m_decrypted;
    bool m_excel95 = false;
    unsigned m_codePage = kSystemCodePage;
    NumberStyles m_styles;
    std::vector<uint32_t> m_sheetOffsets;
    std::optional<CellHead> m_awaitingText; // a formula whose result follows in a String record
    struct
    {
        uint32_t style = ~0U;
        bool plain = false;
    } m_plainStyle; // of the last number's style, known once the globals are read
    Sheet m_sheet;
};
} // namespace

Sheet ParseXls(ByteView stream, size_t sheetIndex, CodePageDecoder decode, CryptographySource cryptography)
{
    return XlsParser(stream, decode, cryptography).Parse(sheetIndex);
}

bool IsWorkbookBeforeExcel5(ByteView file)
{
    constexpr size_t kMaxBofSize = 16;

    if (file.size() < Biff::kRecordHeaderSize)
        return false;
    ByteReader header(file);
    const uint16_t record = header.U16();
    return (record == Biff::kExcel2Bof || record == Biff::kExcel3Bof || record == Biff::kExcel4Bof) &&
           header.U16() <= kMaxBofSize;
}
} // namespace QE
