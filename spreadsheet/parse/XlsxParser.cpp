/*
 * Turns one worksheet of an xlsx package into a Sheet. Parse follows the links from the package to
 * the workbook, and from there to the styles, the shared texts and the worksheet. The worksheet is
 * read last, since its cells refer to styles and shared texts by number and its dates depend on
 * the workbook's date system. ReadRow, ReadCell and SetValue then work on one cell at a time, with
 * m_next as the place it goes to and m_text as a buffer.
 */
#include "parse/XlsxParser.h"

#include "core/XlsxEscape.h"
#include "parse/NumberStyles.h"
#include "parse/XlsxPackage.h"

namespace QE
{
namespace
{
struct Position
{
    uint32_t row = 0;
    uint32_t column = 0;
};

template <typename Char>
constexpr bool IsDigitOf(Char c)
{
    return c >= '0' && c <= '9';
}

// 0 for the empty text.
template <typename Char>
uint32_t ParseIndex(std::basic_string_view<Char> digits)
{
    // Nine digits give at most 999,999,999, so the sum below cannot overflow 32 bits.
    constexpr size_t kMaxDigits = 9;

    Require(digits.size() <= kMaxDigits && std::ranges::all_of(digits, IsDigitOf<Char>), "not an index");
    uint32_t index = 0;
    for (const Char digit : digits)
        index = index * 10 + static_cast<uint32_t>(digit - '0');
    return index;
}

// Rows count from 1 in the file and from 0 here. An empty text parses as 0 and so is refused, as
// in a reference without digits.
uint32_t ParseRow(ByteView digits)
{
    const uint32_t number = ParseIndex(digits);
    Require(number > 0, "not a row");
    return number - 1;
}

// "B3" gives row 2, column 1.
Position ParseReference(ByteView reference)
{
    constexpr size_t kMaxLetters = 3;
    constexpr uint32_t kAlphabet = 26;

    const size_t letters = std::ranges::find_if(reference, IsDigitOf<char>) - reference.begin();
    Require(letters > 0 && letters <= kMaxLetters, "not a cell reference");
    uint32_t column = 0;
    for (const char letter : reference.substr(0, letters))
    {
        // What lies before 'a' wraps round to a huge number, so the one comparison below refuses
        // it too.
        const auto place = static_cast<uint32_t>((letter | 0x20) - 'a'); // a letter of either case, or too far
        Require(place < kAlphabet, "not a cell reference");
        // Letters stand for 1 to 26, not 0 to 25, so that "A" and "AA" differ: "AB" gives 1, then
        // 1 * 26 + 2 = 28, which is column 27 counted from 0.
        column = column * kAlphabet + place + 1;
    }
    return {ParseRow(reference.substr(letters)), column - 1};
}

bool IsTrue(TextView value)
{
    return value == u"1" || value == u"true";
}

// "2024-03-01T09:30:00.000Z" in the form that dates stored as numbers get.
Text FromIsoDate(TextView iso)
{
    const size_t timeMark = iso.find(u'T');
    if (timeMark == TextView::npos)
        return Text(iso);
    const TextView date = iso.substr(0, timeMark);
    // Eight characters leave out the fraction and the zone, so the example gives "2024-03-01
    // 09:30:00". A time of midnight is dropped below, and the date stands alone.
    const TextView time = iso.substr(timeMark + 1, TextView(u"hh:mm:ss").size());
    if (date.empty())
        return Text(time);
    return time == u"00:00:00" ? Text(date) : Text(date).append(u" ").append(time);
}

// What a cell's type says of its value.
enum class ValueKind
{
    Number, // or an error such as #N/A
    Shared,
    Text,
    Boolean,
    Date,
};

// An unknown type counts as a number, which SetValue shows as it stands when it does not parse as
// one.
ValueKind KindOf(ByteView type)
{
    if (type == "s")
        return ValueKind::Shared;
    if (type == "str" || type == "inlineStr")
        return ValueKind::Text;
    if (type == "b")
        return ValueKind::Boolean;
    return type == "d" ? ValueKind::Date : ValueKind::Number;
}

// A plain text or a series of formatted runs. Phonetic readings are siblings of these, and are passed over.
void ReadRichText(XmlReader& xml, Text& text)
{
    text.clear();
    const auto appendContent = [&] {
        AppendUnescapedXlsx(text, xml.Content());
        // Checked after each run, so that many short runs cannot add up to a text without bound.
        Require(text.size() <= XmlInput::kMaxLookAhead, "a text is too long");
    };
    xml.ForEachChild([&](ByteView name) {
        if (name == "t")
            appendContent();
        else if (name == "r")
            xml.ForEachChild("t", appendContent);
    });
}

// The pointer is into the vector given, so it is good only while that lives unchanged; null when
// no link is of the kind.
const Relationship* FindKind(const std::vector<Relationship>& relationships, TextView kind)
{
    const auto found = std::ranges::find(relationships, kind, &Relationship::kind);
    return found == relationships.end() ? nullptr : &*found;
}

class XlsxParser
{
public:
    explicit XlsxParser(ByteView file) : m_package(file) {}

    Sheet Parse(size_t sheetIndex)
    {
        const std::vector<Relationship> documents = m_package.RelationshipsOf(u"");
        const Relationship* document = FindKind(documents, u"officeDocument");
        const Text workbook = document ? document->target : u"xl/workbook.xml";
        m_links = m_package.RelationshipsOf(workbook);

        Text sheetPath;
        m_package.Read(workbook, [&](XmlReader& xml) { sheetPath = ReadWorkbook(xml, sheetIndex); });
        ReadIfPresent(u"styles", [this](XmlReader& xml) { ReadStyles(xml); });
        ReadIfPresent(u"sharedStrings", [this](XmlReader& xml) {
            xml.ForEachChild("si", [&] {
                ReadRichText(xml, m_text);
                m_sheet.AddShared(m_text);
            });
        });
        m_package.Read(sheetPath, [this](XmlReader& xml) {
            xml.ForEachChild("sheetData", [&] { xml.ForEachChild("row", [&] { ReadRow(xml); }); });
        });
        // The sheet is moved out of the member, so a parser is good for one call.
        return std::move(m_sheet);
    }

private:
    // A workbook may lack styles or shared texts: a missing link, or a link to a missing part, is
    // passed over. The workbook and the worksheet are read without asking.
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
            // Each tab searches the links anew, so there may be no more tabs than links, which
            // bounds that work.
            Require(link != m_links.end() && ++tabs <= m_links.size(), "a sheet has no file");
            // Only worksheets advance the count: with a chart sheet before two worksheets, index 1
            // is the third tab.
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

    void ReadStyles(XmlReader& xml)
    {
        const auto formatId = [&] { return ParseIndex(TextView(xml.Attribute("numFmtId"))); };
        const auto formatCode = [&] { return UnescapeXlsx(xml.Attribute("formatCode")); };
        // Only the xf elements under cellXfs become styles, in the order of the file, for a cell
        // names its style by its place among them.
        xml.ForEachChild([&](ByteView name) {
            if (name == "numFmts")
                xml.ForEachChild("numFmt", [&] { m_styles.DefineFormat(formatId(), formatCode()); });
            else if (name == "cellXfs")
                xml.ForEachChild("xf", [&] { m_styles.AddStyle(formatId()); });
        });
    }

    // A row or a cell that does not say where it is follows the one before.
    void ReadRow(XmlReader& xml)
    {
        xml.ForEachAttribute([&](ByteView name, ByteView value) {
            if (name == "r" && !value.empty())
                m_next.row = ParseRow(value);
        });
        xml.ForEachChild("c", [&] {
            ReadCell(xml);
            ++m_next.column;
        });
        // The row counts on from m_next, which a cell's own reference may have changed: after a
        // cell at A5, a row without a number gets index 5.
        m_next = {m_next.row + 1, 0};
    }

    void ReadCell(XmlReader& xml)
    {
        ValueKind kind = ValueKind::Number;
        uint32_t style = 0;
        xml.ForEachAttribute([&](ByteView name, ByteView value) {
            if (name == "r")
                m_next = ParseReference(value);
            else if (name == "s")
                style = ParseIndex(value);
            else if (name == "t")
                kind = KindOf(value);
        });
        xml.ForEachChild([&](ByteView name) {
            if (name == "v")
                SetValue(kind, style, xml.Content());
            else if (name == "is")
            {
                ReadRichText(xml, m_text);
                Set(m_text);
            }
        });
    }

    void SetValue(ValueKind kind, uint32_t style, TextView content)
    {
        // Blanks belong to a text, so it is neither trimmed nor passed over when empty, as the
        // other kinds are below.
        if (kind == ValueKind::Text)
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
            Set(FromIsoDate(value));
        else if (const std::optional<double> number = ParseNumber(value))
            Set(m_styles.Show(*number, style));
        else // an error such as #N/A
            Set(value);
    }

    void Set(TextView text) { m_sheet.Set(m_next.row, m_next.column, text); }

    XlsxPackage m_package;
    std::vector<Relationship> m_links; // the workbook's
    NumberStyles m_styles;
    Position m_next;
    Sheet m_sheet;
    Text m_text; // of the cell being read, kept to be filled again without allocating
};
} // namespace

Sheet ParseXlsx(ByteView file, size_t sheetIndex)
{
    return XlsxParser(file).Parse(sheetIndex);
}
} // namespace QE
