#include "parse/web/MarkupKind.h"

#include "core/Text.h"
#include "core/Unicode.h"

#include <algorithm>

namespace QE
{
namespace
{
// Far enough for the comments and the style that a server may put before a page's first element.
constexpr size_t kLookedAt = 16 * 1024;
constexpr TextView kSpreadsheetNamespace = u"urn:schemas-microsoft-com:office:spreadsheet";
constexpr TextView kExcelApplication = u"mso-application";
constexpr TextView kExcelProgram = u"progid=\"Excel.Sheet\"";

// The start of the file as characters. Only ASCII is looked at, so a byte of another encoding stands for itself.
Text StartOf(ByteView file)
{
    if (const std::optional<std::endian> order = Utf16Order(file))
        return DecodeUtf16(file.substr(sizeof(char16_t), kLookedAt & ~size_t{1}), *order);
    const ByteView start = file.substr(0, kLookedAt);
    Text text(start.size(), u'\0');
    std::ranges::transform(start, text.begin(), [](char c) { return static_cast<uint8_t>(c); });
    return text;
}

// Blanks, and the byte order marks that servers send, more than one at times, ahead of a page.
void SkipBlanks(TextView& text)
{
    constexpr TextView kUtf8MarkBytes = u"\u00EF\u00BB\u00BF";
    for (;;)
    {
        if (!text.empty() && (IsBlank(text.front()) || text.front() == u'\uFEFF'))
            text.remove_prefix(1);
        else if (text.starts_with(kUtf8MarkBytes))
            text.remove_prefix(kUtf8MarkBytes.size());
        else
            return;
    }
}

// Takes markup that opens with `openSize` characters through its end, which must come, and gives what stands between.
bool TakeThrough(TextView& text, size_t openSize, TextView end, TextView& inside)
{
    const size_t at = text.find(end, openSize);
    if (at == TextView::npos)
        return false;
    inside = text.substr(openSize, at - openSize);
    text.remove_prefix(at + end.size());
    return true;
}

bool StartsPage(TextView name)
{
    constexpr TextView kNames[] = {u"html",  u"head",   u"body", u"meta",  u"title", u"link",
                                   u"style", u"script", u"base", u"table", u"div"};
    return std::ranges::any_of(kNames, [name](TextView page) { return EqualsNoCase(name, page); });
}

MarkupKind KindOfElement(TextView tag, bool excelSheet, bool htmlPage)
{
    const size_t nameSize = std::min(tag.find_first_of(u" \t\r\n/>"), tag.size());
    const TextView name = tag.substr(0, nameSize);
    const TextView localName = name.substr(std::min(name.find(u':') + 1, name.size()));
    if (excelSheet || (localName == u"Workbook" && tag.find(kSpreadsheetNamespace) != TextView::npos))
        return MarkupKind::XmlSpreadsheet;
    return htmlPage || StartsPage(name) ? MarkupKind::HtmlPage : MarkupKind::None;
}
} // namespace

MarkupKind MarkupKindOf(ByteView file)
{
    constexpr TextView kInstruction = u"<?";
    constexpr TextView kComment = u"<!--";
    constexpr TextView kDocumentType = u"<!doctype";

    const Text start = StartOf(file);
    TextView text = start;
    bool excelSheet = false; // a processing instruction names Excel
    bool htmlPage = false;   // the document type is HTML
    for (TextView inside;;)
    {
        SkipBlanks(text);
        if (text.starts_with(kInstruction))
        {
            if (!TakeThrough(text, kInstruction.size(), u"?>", inside))
                return MarkupKind::None;
            excelSheet |= inside.starts_with(kExcelApplication) && inside.find(kExcelProgram) != TextView::npos;
        }
        else if (text.starts_with(kComment))
        {
            if (!TakeThrough(text, kComment.size(), u"-->", inside))
                return MarkupKind::None;
        }
        else if (StartsWithNoCase(text, kDocumentType))
        {
            if (!TakeThrough(text, kDocumentType.size(), u">", inside))
                return MarkupKind::None;
            htmlPage = StartsWithNoCase(Trimmed(inside), u"html");
        }
        else if (text.size() > 1 && text.front() == u'<' && LowerAscii(text[1]) >= u'a' && LowerAscii(text[1]) <= u'z')
            return KindOfElement(text.substr(1, text.find(u'>')), excelSheet, htmlPage);
        else
            return MarkupKind::None;
    }
}
} // namespace QE
