#include "parse/web/XmlSpreadsheet.h"

#include "core/Unicode.h"
#include "core/XmlEncoding.h"
#include "parse/NumberText.h"
#include "parse/xml/XmlReader.h"

#include <algorithm>

namespace QE
{
namespace
{
// A document in UTF-8 as it stands, or turned into UTF-8: from UTF-16 where its first bytes show that, else from the
// encoding that its declaration names, else from what DecodeTextFile finds.
ByteView Utf8Document(ByteView file, StrictDecoder decode, Bytes& converted)
{
    const XmlEncoding encoding = XmlEncodingOf(file.substr(0, sizeof(char32_t)));
    const ByteView unmarked = file.substr(file.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0);
    unsigned declared = kUndeclared;
    if (encoding == XmlEncoding::Utf16Little || encoding == XmlEncoding::Utf16Big)
        declared = encoding == XmlEncoding::Utf16Big ? kUtf16BigCodePage : kUtf16LittleCodePage;
    else
    {
        const ByteView declaration = DeclarationOf(unmarked);
        if (const std::optional<ByteView> name = CheckEncoding(encoding, declaration))
            declared = CodePageOfCharset(FromAscii(*name));
        else if (DeclaredEncoding(declaration))
            declared = kUtf8CodePage;
    }
    if ((declared == kUndeclared || declared == kUtf8CodePage) && IsUtf8(unmarked))
        return unmarked;
    Require(AppendAsUtf8(converted, DecodeTextFile(file, declared, decode)), "the XML is not Unicode");
    return converted;
}

class XmlSpreadsheetReader
{
public:
    explicit XmlSpreadsheetReader(ByteView document) : m_xml(document) {}

    Sheet Read(size_t sheetIndex)
    {
        size_t worksheets = 0;
        bool found = false;
        m_xml.ForEachChild("Worksheet", [&] {
            if (worksheets++ == sheetIndex)
            {
                found = true;
                m_xml.ForEachChild("Table", [&] { m_xml.ForEachChild("Row", [&] { ReadRow(); }); });
            }
        });
        Require(found, "no such sheet");
        m_xml.Finish();
        return std::move(m_sheet);
    }

private:
    // A row or a cell that names no place follows the one before, and the rows and cells that this one spans.
    // Neither a cell under one that spans down nor LibreOffice skips them.
    void ReadRow()
    {
        ReadSpanned(m_row, "Span", [&] {
            m_column = 0;
            m_xml.ForEachChild("Cell", [&] { ReadCell(); });
        });
    }

    void ReadCell()
    {
        ReadSpanned(m_column, "MergeAcross", [&] { m_xml.ForEachChild("Data", [&] { ReadData(); }); });
    }

    // Takes the element's place from its ss:Index, reads its content, and moves `place` past what it spans.
    void ReadSpanned(uint32_t& place, ByteView spanName, const auto& readContent)
    {
        uint32_t span = 0;
        m_xml.ForEachAttribute([&](ByteView name, ByteView value) {
            if (name == "Index")
                place = Place(value);
            else if (name == spanName)
                span = ParseIndex(value);
        });
        readContent();
        place = Beyond(place, span);
    }

    // Inline formatting, which a text of the HTML kind may have, is dropped with its tags.
    void ReadData()
    {
        const Text type = m_xml.Attribute("Type");
        const TextView content = m_xml.Content();
        const TextView value = Trimmed(content);
        if (type == u"Number")
        {
            const std::optional<double> number = ParseNumber(value);
            return Set(number ? PlainNumber(*number) : Text(value));
        }
        if (type == u"DateTime")
            return Set(IsoDateText(value));
        if (type == u"Boolean")
            return Set(value.empty() ? value : BooleanText(value == u"1" || EqualsNoCase(value, u"true")));
        Set(type == u"Error" ? value : content);
    }

    // 1 for the first.
    static uint32_t Place(ByteView value)
    {
        const uint32_t number = ParseIndex(value);
        Require(number > 0 && number <= kMaxCells, "not a cell's place");
        return number - 1;
    }

    static uint32_t Beyond(uint32_t first, uint32_t spanned)
    {
        Require(uint64_t{first} + spanned < kMaxCells, "too many cells");
        return first + spanned + 1;
    }

    void Set(TextView text) { m_sheet.Set(m_row, m_column, text); }

    XmlReader m_xml;
    Sheet m_sheet;
    uint32_t m_row = 0;
    uint32_t m_column = 0;
};
} // namespace

Sheet ParseXmlSpreadsheet(ByteView file, size_t sheetIndex, StrictDecoder decode)
{
    Bytes converted;
    return XmlSpreadsheetReader(Utf8Document(file, decode, converted)).Read(sheetIndex);
}
} // namespace QE
