#include "write/BiffWriter.h"
#include "write/CompoundWriter.h"
#include "write/Writers.h"
#include "write/XlsPalette.h"

namespace QE
{
namespace
{
using Biff::Record;

constexpr Capacity kXlsCapacity{65'536, 256};
constexpr size_t kMaxFonts = 500;
constexpr size_t kMaxXlsStyles = 4'000;

// A workbook begins with 15 named styles and the style of untouched cells.
constexpr uint16_t kNamedStyles = 15;
constexpr uint16_t kDefaultCellStyle = kNamedStyles;
constexpr uint16_t kFirstOwnStyle = kDefaultCellStyle + 1;

// It also begins with four default fonts, and the numbering skips 4.
constexpr uint32_t kDefaultFonts = 4;

constexpr uint16_t kAutomaticLineColour = 0x40;
constexpr uint16_t kWindowColour = 0x41;

// The fields of an Xf record that differ between ours.
struct Xf
{
    static constexpr uint16_t kLockedCell = 0x0001;
    static constexpr uint16_t kLockedNamedStyle = 0xFFF5;

    uint16_t kind = kLockedCell;
    uint32_t font = 0;
    uint16_t format = 0;
    bool bordered = false;
    std::optional<uint16_t> fill;
};

ByteWriter XfFields(const Xf& xf)
{
    constexpr uint8_t kAlignBottom = 0x20;
    constexpr uint8_t kOwnFormatFontBorderFill = 0x6C;
    constexpr uint16_t kThinOnFourSides = 0x1111;
    constexpr uint16_t kTwoLineColours = kAutomaticLineColour | kAutomaticLineColour << 7;
    constexpr uint16_t kSolidPattern = 0x0400;

    const uint16_t lineColours = xf.bordered ? kTwoLineColours : 0;
    ByteWriter fields;
    fields.U16(xf.font).U16(xf.format).U16(xf.kind).U8(kAlignBottom).Zeros(/*rotation, indent*/ 2);
    fields.U8(xf.format == kTextFormatId ? kOwnFormatFontBorderFill : 0);
    fields.U16(xf.bordered ? kThinOnFourSides : 0).U16(lineColours).U16(lineColours);
    fields.U16(xf.fill ? kSolidPattern : 0).U16(xf.fill.value_or(kAutomaticLineColour) | kWindowColour << 7);
    return fields;
}

ByteWriter FontFields(const Font& font)
{
    constexpr uint32_t kTwipsPerPoint = 20;
    constexpr uint16_t kAutomaticColour = 0x7FFF;
    constexpr uint16_t kNormalWeight = 400;
    constexpr uint8_t kDefaultCharset = 1;

    ByteWriter fields;
    fields.U16(font.points * kTwipsPerPoint).U16(/*italic, struck out*/ 0).U16(kAutomaticColour).U16(kNormalWeight);
    fields.Zeros(/*script, underline, family*/ 4).U8(kDefaultCharset).U8(/*reserved*/ 0);
    fields.U8(font.face.size()).U8(Biff::kWideCharacters).Utf16(font.face);
    return fields;
}

ByteWriter WorkbookWindowFields()
{
    constexpr uint16_t kWidthInTwips = 20'000;
    constexpr uint16_t kHeightInTwips = 12'000;
    constexpr uint16_t kScrollBarsAndTabs = 0x0038;
    constexpr uint16_t kTabBarPerMille = 600;

    ByteWriter fields;
    fields.Zeros(/*position*/ 4).U16(kWidthInTwips).U16(kHeightInTwips).U16(kScrollBarsAndTabs);
    fields.Zeros(/*active and first tab*/ 4).U16(/*selected tabs*/ 1).U16(kTabBarPerMille);
    return fields;
}

ByteWriter SheetWindowFields()
{
    constexpr uint16_t kActiveWithGridAndHeadings = 0x06B6;

    ByteWriter fields;
    fields.U16(kActiveWithGridAndHeadings)
        .Zeros(/*first row and column*/ 4)
        .U32(kAutomaticLineColour)
        .Zeros(/*zoom*/ 8);
    return fields;
}

ByteWriter SheetEntryFields(size_t offset)
{
    ByteWriter fields;
    fields.U32(offset).U16(/*a visible worksheet*/ 0).U8(kSheetName.size()).U8(Biff::kWideCharacters).Utf16(kSheetName);
    return fields;
}

class XlsWriter
{
public:
    explicit XlsWriter(const Draft& draft) : m_draft(draft) {}

    Bytes Stream()
    {
        const BiffWriter sheet = Worksheet(); // fills the catalogs that the globals list
        // The globals say where the sheet begins, which is where they end.
        BiffWriter tail;
        tail.AddSharedTexts(m_texts.Values(), m_textUses);
        tail.Add(Record::Eof);
        BiffWriter head = Settings();
        const size_t entrySize = Biff::kRecordHeaderSize + SheetEntryFields(0).Size();
        head.Add(Record::BoundSheet, SheetEntryFields(head.View().size() + entrySize + tail.View().size()));
        return ByteWriter().Append(head.View()).Append(tail.View()).Append(sheet.View()).Release();
    }

private:
    BiffWriter Worksheet()
    {
        constexpr uint32_t kUnitsPerCharacter = 256;
        constexpr uint16_t kUserSetWidth = 0x0002;

        const Grid<DraftCell>& cells = m_draft.Cells();
        BiffWriter out;
        out.AddBof(Biff::kWorksheet);
        for (const auto& [column, width] : m_draft.Widths())
        {
            ByteWriter fields;
            fields.U16(column).U16(column).U16(width * kUnitsPerCharacter).U16(kDefaultCellStyle).U32(kUserSetWidth);
            out.Add(Record::ColInfo, fields);
        }
        out.Add(Record::Dimensions, ByteWriter().U32(0).U32(cells.Rows()).U16(0).U16(cells.Columns()).Zeros(2));
        for (uint32_t row = 0; row < cells.Rows(); ++row)
            for (uint32_t column = 0; const DraftCell& cell : cells.Row(row))
                AddCell(out, row, column++, cell);
        out.Add(Record::Window2, SheetWindowFields());
        out.Add(Record::Eof);
        return out;
    }

    void AddCell(BiffWriter& out, uint32_t row, uint32_t column, const DraftCell& cell)
    {
        if (cell.IsUntouched())
            return;
        ByteWriter fields;
        fields.U16(row).U16(column).U16(kFirstOwnStyle + m_styles.IndexOf(cell.style));
        if (cell.text.empty())
            return out.Add(Record::Blank, fields);
        out.Add(Record::LabelSst, fields.U32(m_texts.IndexOf(cell.text)));
        ++m_textUses;
    }

    [[nodiscard]] BiffWriter Settings() const
    {
        constexpr uint16_t kUtf16CodePage = 1200;

        BiffWriter out;
        out.AddBof(Biff::kGlobals);
        out.Add(Record::CodePage, ByteWriter().U16(kUtf16CodePage));
        out.Add(Record::Window1, WorkbookWindowFields());
        out.Add(Record::DateMode, ByteWriter().U16(0));

        const std::vector<Font>& fonts = m_draft.Fonts();
        Require(fonts.size() <= kMaxFonts, "too many fonts");
        for (uint32_t i = 1; i < kDefaultFonts; ++i)
            out.Add(Record::Font, FontFields(fonts.front()));
        for (const Font& font : fonts)
            out.Add(Record::Font, FontFields(font));

        AddStyles(out);
        return out;
    }

    void AddStyles(BiffWriter& out) const
    {
        constexpr uint32_t kBuiltInNormalStyle = 0xFF008000;

        Require(m_styles.Values().size() <= kMaxXlsStyles, "too many styles");
        Xf named;
        named.kind = Xf::kLockedNamedStyle;
        for (uint16_t i = 0; i < kNamedStyles; ++i)
            out.Add(Record::Xf, XfFields(named));
        out.Add(Record::Xf, XfFields({}));

        XlsPalette palette;
        for (const auto& [background, font, bordered] : m_styles.Values())
            out.Add(Record::Xf,
                    XfFields({.font = font == 0 ? 0 : font + kDefaultFonts,
                              .format = kTextFormatId,
                              .bordered = bordered,
                              .fill = background ? std::optional(palette.IndexOf(*background)) : std::nullopt}));
        out.Add(Record::Style, ByteWriter().U32(kBuiltInNormalStyle));

        ByteWriter colours;
        colours.U16(XlsPalette::kSize);
        for (const Colour colour : palette.Colours())
            colours.U32(colour);
        out.Add(Record::Palette, colours);
    }

    const Draft& m_draft;
    Catalog<TextView> m_texts;
    size_t m_textUses = 0;
    Catalog<CellStyle> m_styles;
};
} // namespace

Bytes WriteXls(const Draft& draft)
{
    draft.RequireFit(kXlsCapacity);
    return WriteCompoundFile(Biff::kStreamName, XlsWriter(draft).Stream());
}
} // namespace QE
