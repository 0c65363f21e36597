#include "parse/xlsx/XlsxParser.h"

#include "core/XlsxEscape.h"
#include "parse/NumberStyles.h"
#include "parse/xlsx/PlainCell.h"
#include "parse/xlsx/XlsxPackage.h"
#include "parse/xml/XmlText.h"

#include <span>

namespace QE
{
namespace
{
struct Position
{
    uint32_t row = 0;
    uint32_t column = 0;
};

uint32_t ParseRow(ByteView digits)
{
    const uint32_t number = ParseIndex(digits);
    Require(number > 0, "not a row");
    return number - 1;
}

// "B3" gives row 2, column 1.
QE_INLINE_PER_CELL Position ParseReference(ByteView reference)
{
    constexpr size_t kMaxLetters = 3;
    constexpr uint32_t kAlphabet = 26;

    uint32_t column = 0;
    size_t letters = 0;
    for (; letters < reference.size(); ++letters)
    {
        // A letter of either case, or too far.
        const auto place = static_cast<uint32_t>((reference[letters] | 0x20) - 'a');
        if (place >= kAlphabet)
            break;
        column = column * kAlphabet + place + 1;
    }
    const ByteView row = reference.substr(letters);
    Require(letters > 0 && letters <= kMaxLetters && (row.empty() || IsDigitOf(row.front())), "not a cell reference");
    return {ParseRow(row), column - 1};
}

bool IsTrue(TextView value)
{
    return value == u"1" || value == u"true";
}

ValueKind KindOf(ByteView type)
{
    if (type == "s")
        return ValueKind::Shared;
    if (type == "str" || type == "inlineStr")
        return ValueKind::String;
    if (type == "b")
        return ValueKind::Boolean;
    return type == "d" ? ValueKind::Date : ValueKind::Number;
}

void AppendRichText(Text& text, TextView content)
{
    AppendUnescapedXlsx(text, content);
    Require(text.size() <= XmlInput::kMaxLookAhead, "a text is too long");
}

// A plain text or a series of formatted runs. Phonetic readings are siblings of these, and are passed over.
void ReadRichText(XmlReader& xml, Text& text)
{
    text.clear();
    const auto appendContent = [&] { AppendRichText(text, xml.Content()); };
    xml.ForEachChild([&](ByteView name) {
        if (name == "t")
            appendContent();
        else if (name == "r")
            xml.ForEachChild("t", appendContent);
    });
}

const Relationship* FindKind(const std::vector<Relationship>& relationships, TextView kind)
{
    const auto found = std::ranges::find(relationships, kind, &Relationship::kind);
    return found == relationships.end() ? nullptr : &*found;
}

class XlsxParser
{
public:
    XlsxParser(ByteView file, StrictDecoder decode) : m_package(file, decode) {}

    Sheet Parse(size_t sheetIndex)
    {
        const std::vector<Relationship> documents = m_package.RelationshipsOf(u"");
        const Relationship* document = FindKind(documents, u"officeDocument");
        const Text workbook = document ? document->target : u"xl/workbook.xml";
        m_links = m_package.RelationshipsOf(workbook);

        Text sheetPath;
        m_package.Read(workbook, [&](XmlReader& xml) { sheetPath = ReadWorkbook(xml, sheetIndex); });
        ReadStyles();
        ReadIfPresent(u"sharedStrings", [this](XmlReader& xml) {
            xml.ForEachChild("si", [&] {
                ReadRichText(xml, m_text);
                m_sheet.AddShared(m_text);
            });
        });
        m_package.Read(sheetPath, [this](XmlReader& xml) {
            xml.BetweenPieces([this] { m_sheet.PrepareMemory(); });
            xml.ForEachChild("sheetData", [&] { xml.ForEachChild("row", [&] { ReadRow(xml); }); });
        });
        return std::move(m_sheet);
    }

private:
    void ReadIfPresent(TextView kind, auto read)
    {
        if (const Relationship* link = FindKind(m_links, kind); link && m_package.Has(link->target))
            m_package.Read(link->target, read);
    }

    // Gives the path of the worksheet. Chart and macro sheets do not count.
    Text ReadWorkbook(XmlReader& xml, size_t sheetIndex)
    {
        Text path;
        size_t worksheets = 0;
        size_t tabs = 0;
        const auto readTab = [&] {
            if (!path.empty())
                return;
            const auto link = std::ranges::find(m_links, xml.Attribute("id"), &Relationship::id);
            Require(link != m_links.end() && ++tabs <= m_links.size(), "a sheet has no file");
            if (link->kind == u"worksheet" && worksheets++ == sheetIndex)
                path = link->target;
        };
        xml.ForEachChild([&](ByteView name) {
            if (name == "sheets")
                xml.ForEachChild("sheet", readTab);
            else if (name == "workbookPr" && IsTrue(xml.Attribute("date1904")))
                m_styles.SetDateSystem(DateSystem::From1904);
        });
        Require(!path.empty(), "no such sheet");
        return path;
    }

    // The styles hold none of the cells' texts or values. Where they cannot be read, every number is shown plainly.
    void ReadStyles()
    {
        const Relationship* link = FindKind(m_links, u"styles");
        if (!link || !m_package.Has(link->target))
            return;
        NumberStyles styles = m_styles;
        if (m_package.ReadIfSound(link->target, [&](XmlReader& xml) { ReadStyleSheet(xml, styles); }))
            m_styles = std::move(styles);
    }

    static void ReadStyleSheet(XmlReader& xml, NumberStyles& styles)
    {
        const auto formatId = [&] { return ParseIndex(TextView(xml.Attribute("numFmtId"))); };
        const auto formatCode = [&] { return UnescapeXlsx(xml.Attribute("formatCode")); };
        xml.ForEachChild([&](ByteView name) {
            if (name == "numFmts")
                xml.ForEachChild("numFmt", [&] { styles.DefineFormat(formatId(), formatCode()); });
            else if (name == "cellXfs")
                xml.ForEachChild("xf", [&] { styles.AddStyle(formatId()); });
        });
    }

    // A row or a cell that does not say where it is follows the one before.
    void ReadRow(XmlReader& xml)
    {
        xml.ForEachAttribute([&](ByteView name, ByteView value) {
            if (name == "r" && !value.empty())
                m_next.row = ParseRow(value);
        });
        xml.ReadChildren(
            [&](ByteView name) {
                if (name == "c")
                    ReadCell(xml);
            },
            [&](ByteView bytes) { return ReadPlainCells(bytes); });
        m_next = {m_next.row + 1, 0};
    }

    void ReadCell(XmlReader& xml)
    {
        CellType type;
        xml.ForEachAttribute([&](ByteView name, ByteView value) { ReadCellAttribute(name, value, type); });
        xml.ForEachChild([&](ByteView name) {
            if (name == "v")
                SetValue(type, xml.Content());
            else if (name == "is")
            {
                ReadRichText(xml, m_text);
                Set(m_text);
            }
        });
        ++m_next.column;
    }

    // Reads the cells that the bytes begin with as the XML reader would, and answers how many bytes they take.
    size_t ReadPlainCells(ByteView bytes)
    {
        size_t taken = 0;
        for (size_t size = 0; (size = m_plainCells.Read(bytes.substr(taken), m_next.column, m_plain)) > 0;
             taken += size)
        {
            const CellType type = ReadPlainCellType();
            if (m_plain.text && (m_plain.inlineText || type.kind == ValueKind::String))
                SetPlainText(*m_plain.text);
            else if (m_plain.text)
                SetPlainValue(type, *m_plain.text);
            ++m_next.column;
        }
        return taken;
    }

    // The cells of a shape whose first attribute is their reference, and no other is, have the same type, which the
    // shape keeps once it is read.
    CellType ReadPlainCellType()
    {
        const std::span<const PlainCell::Attribute> attributes =
            std::span(m_plain.attributes).first(m_plain.attributeCount);
        std::optional<CellType>* const shapeType = m_plain.shapeType;
        if (shapeType && *shapeType)
        {
            m_next = ParseReference(attributes.front().value);
            return **shapeType;
        }

        CellType type;
        for (const PlainCell::Attribute& attribute : attributes)
            ReadCellAttribute(attribute.name, attribute.value, type);
        const auto isReference = [](const PlainCell::Attribute& attribute) { return attribute.name == "r"; };
        if (shapeType && isReference(attributes.front()) && std::ranges::none_of(attributes.subspan(1), isReference))
            *shapeType = type;
        return type;
    }

    // Decodes the text straight into the sheet. Nearly every text has no '_', and so no escape to resolve.
    void SetPlainText(ByteView raw)
    {
        m_sheet.Write(m_next.row, m_next.column, raw.size(), [&](char16_t* out) {
            bool wroteUnderscore = false;
            char16_t* const end = WriteXmlText(out, raw, wroteUnderscore);
            Require(static_cast<size_t>(end - out) <= XmlInput::kMaxLookAhead, "an XML text is too large");
            return wroteUnderscore ? UnescapeXlsx(out, end) : end;
        });
    }

    // A whole number in no format, the kind that nearly every sheet holds most, is written into the sheet as it
    // stands, like a text.
    void SetPlainValue(CellType type, ByteView raw)
    {
        if (type.kind == ValueKind::Number && ShowsAsWritten(type.style, raw))
            return SetPlainText(raw);
        m_content.clear();
        AppendXmlText(m_content, raw);
        SetValue(type, m_content);
    }

    void ReadCellAttribute(ByteView name, ByteView value, CellType& type)
    {
        if (name == "r")
            m_next = ParseReference(value);
        else if (name == "s")
            type.style = ParseIndex(value);
        else if (name == "t")
            type.kind = KindOf(value);
    }

    void SetValue(CellType type, TextView content)
    {
        const auto [kind, style] = type;
        if (kind == ValueKind::String)
        {
            m_text.clear();
            AppendUnescapedXlsx(m_text, content);
            return Set(m_text);
        }

        const TextView value = Trimmed(content);
        if (value.empty())
            return;
        if (kind == ValueKind::Shared)
            m_sheet.SetShared(m_next.row, m_next.column, ParseIndex(value));
        else if (kind == ValueKind::Boolean)
            Set(BooleanText(IsTrue(value)));
        else if (kind == ValueKind::Date)
            Set(IsoDateText(value));
        else
        {
            // An error such as #N/A is no number, and is shown as it is written too.
            const std::optional<double> number = ShowsAsWritten(style, value) ? std::nullopt : ParseNumber(value);
            if (number)
                Set(m_styles.Show(*number, style));
            else
                Set(value);
        }
    }

    // A whole number in no format is shown as it is written, and need not be parsed.
    QE_INLINE_PER_CELL bool ShowsAsWritten(uint32_t style, auto value) const
    {
        return m_styles.ShowsPlainly(style) && IsPlainWholeNumber(value);
    }

    void Set(TextView text) { m_sheet.Set(m_next.row, m_next.column, text); }

    XlsxPackage m_package;
    std::vector<Relationship> m_links; // the workbook's
    NumberStyles m_styles;
    Position m_next;
    Sheet m_sheet;
    PlainCellReader m_plainCells; // of the sheet being read
    // Of the cell being read, kept to be filled again without allocating.
    PlainCell m_plain;
    Text m_content; // of a plain cell's value
    Text m_text;
};
} // namespace

Sheet ParseXlsx(ByteView file, size_t sheetIndex, StrictDecoder decode)
{
    return XlsxParser(file, decode).Parse(sheetIndex);
}
} // namespace QE
