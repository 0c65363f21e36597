#include "core/XlsxEscape.h"
#include "system/Encoding.h"
#include "write/Writers.h"
#include "write/ZipWriter.h"

namespace QE
{
namespace
{
constexpr Capacity kXlsxCapacity{1'048'576, 16'384};
constexpr size_t kMaxXlsxStyles = 64'000;

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kLinkTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The files that the workbook links to, in the folder "xl". The sheet comes first.
struct LinkedFile
{
    std::string_view kind;
    std::string_view path;
};

constexpr LinkedFile kSheet{"worksheet", "worksheets/sheet1.xml"};
constexpr LinkedFile kStyles{"styles", "styles.xml"};
constexpr LinkedFile kTexts{"sharedStrings", "sharedStrings.xml"};
constexpr LinkedFile kLinkedFiles[] = {kSheet, kStyles, kTexts};
constexpr LinkedFile kWorkbook{"officeDocument", "xl/workbook.xml"};

// Collects an XML file: narrow texts are markup, wide texts are data and are escaped.
class Xml
{
public:
    Xml& operator<<(std::string_view markup)
    {
        m_bytes += markup;
        return *this;
    }

    Xml& operator<<(TextView text) { return *this << ToUtf8(EscapeXlsx(text)); }
    Xml& operator<<(size_t number) { return *this << std::to_string(number); }

    operator ByteView() const { return m_bytes; }

private:
    Bytes m_bytes{kDeclaration};
};

std::string ColumnName(uint32_t column)
{
    constexpr uint32_t kAlphabet = 26;
    return (column < kAlphabet ? "" : ColumnName(column / kAlphabet - 1)) + static_cast<char>('A' + column % kAlphabet);
}

std::string ArgbHex(Colour colour)
{
    std::string hex = "FF";
    for (const int shift : {4, 0, 12, 8, 20, 16})
        hex += "0123456789ABCDEF"[(colour >> shift) & 0xF];
    return hex;
}

Xml ContentTypes()
{
    constexpr std::string_view kFamily = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

    Xml xml;
    xml << R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        << R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        << R"(<Default Extension="xml" ContentType="application/xml"/>)";
    xml << "<Override PartName=\"/" << kWorkbook.path << "\" ContentType=\"" << kFamily << "sheet.main+xml\"/>";
    for (const auto& [kind, path] : kLinkedFiles)
        xml << "<Override PartName=\"/xl/" << path << "\" ContentType=\"" << kFamily << kind << "+xml\"/>";
    xml << "</Types>";
    return xml;
}

Xml Relationships(std::span<const LinkedFile> files)
{
    Xml xml;
    xml << R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (size_t id = 1; const auto& [kind, path] : files)
        xml << "<Relationship Id=\"rId" << id++ << "\" Type=\"" << kLinkTypes << "/" << kind << "\" Target=\"" << path
            << "\"/>";
    xml << "</Relationships>";
    return xml;
}

Xml Workbook()
{
    Xml xml;
    xml << "<workbook xmlns=\"" << kMainNamespace << "\" xmlns:r=\"" << kLinkTypes << "\"><sheets><sheet name=\""
        << kSheetName << R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    return xml;
}

class XlsxWriter
{
public:
    explicit XlsxWriter(const Draft& draft) : m_draft(draft) {}

    Bytes Write()
    {
        ZipWriter zip;
        const auto addLinked = [&](LinkedFile file, ByteView xml) { zip.Add("xl/" + std::string(file.path), xml); };
        zip.Add("[Content_Types].xml", ContentTypes());
        zip.Add("_rels/.rels", Relationships({&kWorkbook, 1}));
        zip.Add(kWorkbook.path, Workbook());
        zip.Add("xl/_rels/workbook.xml.rels", Relationships(kLinkedFiles));
        addLinked(kSheet, Worksheet()); // fills the catalogs that the other two list
        addLinked(kStyles, Styles());
        addLinked(kTexts, SharedTexts());
        return zip.Finish();
    }

private:
    Xml Worksheet()
    {
        Xml xml;
        xml << "<worksheet xmlns=\"" << kMainNamespace << "\">";
        if (!m_draft.Widths().empty())
        {
            xml << "<cols>";
            for (const auto& [column, width] : m_draft.Widths())
                xml << "<col min=\"" << column + 1 << "\" max=\"" << column + 1 << "\" width=\"" << width
                    << R"(" customWidth="1"/>)";
            xml << "</cols>";
        }
        xml << "<sheetData>";
        for (uint32_t row = 0; row < m_draft.Cells().Rows(); ++row)
            AppendRow(xml, row);
        xml << "</sheetData></worksheet>";
        return xml;
    }

    void AppendRow(Xml& xml, uint32_t row)
    {
        const std::span<const DraftCell> cells = m_draft.Cells().Row(row);
        xml << "<row r=\"" << row + 1 << "\">";
        for (uint32_t column = 0; column < cells.size(); ++column)
        {
            const DraftCell& cell = cells[column];
            if (cell.IsUntouched())
                continue;
            // Style 0 is that of the cells we leave out.
            xml << "<c r=\"" << ColumnName(column) << row + 1 << "\" s=\"" << m_styles.IndexOf(cell.style) + 1;
            if (cell.text.empty())
                xml << "\"/>";
            else
                xml << R"(" t="s"><v>)" << m_texts.IndexOf(cell.text) << "</v></c>";
        }
        xml << "</row>";
    }

    [[nodiscard]] Xml Styles() const
    {
        Require(m_styles.Values().size() < kMaxXlsxStyles, "too many styles");

        Xml xml;
        xml << "<styleSheet xmlns=\"" << kMainNamespace << "\"><fonts count=\"" << m_draft.Fonts().size() << "\">";
        for (const auto& [face, points] : m_draft.Fonts())
            xml << "<font><sz val=\"" << points << "\"/><name val=\"" << face << "\"/></font>";
        xml << "</fonts>";
        const std::vector<uint32_t> fills = AppendFills(xml);
        xml << R"(<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border><border>)"
            << R"(<left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/>)"
            << R"(<diagonal/></border></borders>)"
            << R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)";
        xml << "<cellXfs count=\"" << m_styles.Values().size() + 1 << "\">"
            << R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)";
        for (auto fill = fills.begin(); const CellStyle& style : m_styles.Values())
            xml << "<xf numFmtId=\"" << kTextFormatId << "\" fontId=\"" << style.font << "\" fillId=\"" << *fill++
                << "\" borderId=\"" << (style.bordered ? "1" : "0")
                << R"(" xfId="0" applyNumberFormat="1" applyFont="1" applyFill="1" applyBorder="1"/>)";
        xml << R"(</cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
            << "</styleSheet>";
        return xml;
    }

    // Gives the fill of each style.
    std::vector<uint32_t> AppendFills(Xml& xml) const
    {
        constexpr uint32_t kReservedFills = 2; // Excel insists on these

        Catalog<Colour> colours;
        std::vector<uint32_t> fills;
        for (const CellStyle& style : m_styles.Values())
            fills.push_back(style.background ? kReservedFills + colours.IndexOf(*style.background) : 0);

        xml << "<fills count=\"" << kReservedFills + colours.Values().size() << "\">"
            << R"(<fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>)";
        for (const Colour colour : colours.Values())
            xml << R"(<fill><patternFill patternType="solid"><fgColor rgb=")" << ArgbHex(colour)
                << "\"/></patternFill></fill>";
        xml << "</fills>";
        return fills;
    }

    [[nodiscard]] Xml SharedTexts() const
    {
        Xml xml;
        xml << "<sst xmlns=\"" << kMainNamespace << "\">";
        for (const TextView text : m_texts.Values())
            xml << R"(<si><t xml:space="preserve">)" << text << "</t></si>";
        xml << "</sst>";
        return xml;
    }

    const Draft& m_draft;
    Catalog<TextView> m_texts;
    Catalog<CellStyle> m_styles;
};
} // namespace

Bytes WriteXlsx(const Draft& draft)
{
    draft.RequireFit(kXlsxCapacity);
    return XlsxWriter(draft).Write();
}
} // namespace QE
