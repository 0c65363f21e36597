#include "util/AceXmlParser.h"

#include "util/Encoding.h"

#include <algorithm>

namespace
{
constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kDeclarationStart = "<?xml";
constexpr std::string_view kDeclarationEnd = "?>";
constexpr std::string_view kCDataStart = "<![CDATA[";
constexpr std::string_view kCDataEnd = "]]>";
constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Returns the text before the first `end` and removes both from `text`. Without one, that is all of it.
ETextView TakeUntil(std::string_view& text, std::string_view end)
{
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + end.size(), text.size()));
    return taken;
}

// Returns the text before the first whitespace and removes it from `text`.
ETextView TakeWord(std::string_view& text)
{
    const std::string_view word(text.begin(), std::ranges::find_if(text, ETextView::IsSpace));
    text.remove_prefix(word.size());
    return word;
}

// `text` starts just after the "=".
ETextView TakeAttributeValue(std::string_view& text)
{
    const std::string_view rest(std::ranges::find_if_not(text, ETextView::IsSpace), text.end());
    if (rest.empty() || !IsQuote(rest.front()))
        return TakeWord(text);
    text = rest.substr(1);
    return TakeUntil(text, rest.substr(0, 1)).Trimmed();
}

struct Tag
{
    enum class End
    {
        Closed,    // at its ">"
        Abandoned, // at a "<", or at the end of the text
    };

    End end = End::Abandoned;
    size_t length = 0;     // between the "<" and where it ended
    size_t nameLength = 0; // up to the first whitespace outside quotes
};

// `text` starts just after the "<".
Tag ScanTag(std::string_view text)
{
    size_t nameLength = kNotFound;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        if (c == '>' || c == '<')
            return {c == '>' ? Tag::End::Closed : Tag::End::Abandoned, at, std::min(nameLength, at)};
        if (IsQuote(c))
            at = std::min(text.find(c, at + 1), text.size());
        else if (ETextView::IsSpace(c))
            nameLength = std::min(nameLength, at);
    }
    return {Tag::End::Abandoned, text.size()};
}
} // namespace

CAceXmlParser::CAceXmlParser(CAceXmlNode* document, ETextView text) : m_document(document), m_text(text) {}

int CAceXmlParser::Parse()
{
    if (m_text.empty() || !ParseDeclarations())
        return -1;

    const CAceXmlAttr* encoding = m_document->FindAttr("encoding");
    m_converted = encoding && encoding->m_value.View().EqualsNoCase("UTF-8");
    if (m_converted)
        ParseContent(ERecode(m_text, kUtf8CodePage, kAnsiCodePage));
    else
        ParseContent(m_text);
    m_openCounts.clear();
    return 0;
}

bool CAceXmlParser::ParseDeclarations()
{
    // Question marks are rare, so looking for them skips most of the text at full speed.
    const std::string_view text = m_text;
    for (size_t at = text.find('?', 1); at != kNotFound; at = text.find('?', at + 1))
    {
        if (!ETextView(text.substr(at - 1, kDeclarationStart.size())).EqualsNoCase(kDeclarationStart))
            continue;
        const size_t start = at - 1 + kDeclarationStart.size();
        at = text.find(kDeclarationEnd, start);
        if (at == kNotFound)
            return false;
        ParseAttributes(m_document, text.substr(start, at - start));
    }
    return true;
}

void CAceXmlParser::ParseContent(std::string_view text)
{
    m_rest = text.substr(0, text.find('\0'));
    CAceXmlNode* current = m_document;
    for (size_t at = m_rest.find('<'); at != kNotFound; at = m_rest.find('<'))
    {
        current->AppendText(ETextView(m_rest.substr(0, at)).Trimmed());
        m_rest.remove_prefix(at);
        if (m_rest.starts_with(kCDataStart))
            ParseCData(current);
        else
            current = ParseTag(current);
    }
}

// A section that never ends counts as plain text, its opening included.
void CAceXmlParser::ParseCData(CAceXmlNode* current)
{
    if (m_rest.find(kCDataEnd) != kNotFound)
        m_rest.remove_prefix(kCDataStart.size());
    current->AppendText(TakeUntil(m_rest, kCDataEnd).Trimmed());
}

// Reads the markup at the head of m_rest and returns the element that is open after it.
CAceXmlNode* CAceXmlParser::ParseTag(CAceXmlNode* current)
{
    if (m_rest.starts_with(kCommentStart))
    {
        m_rest.remove_prefix(kCommentStart.size());
        TakeUntil(m_rest, kCommentEnd);
        return current;
    }

    m_rest.remove_prefix(1);
    const Tag tag = ScanTag(m_rest);
    std::string_view inside = m_rest.substr(0, tag.length);
    m_rest.remove_prefix(tag.length);
    if (tag.end == Tag::End::Abandoned)
        return current;
    m_rest.remove_prefix(1);
    if (inside.starts_with('!') || inside.starts_with('?'))
        return current;

    const bool emptyElement = inside.ends_with('/');
    if (emptyElement)
        inside.remove_suffix(1);
    const std::string_view name = inside.substr(0, tag.nameLength);
    if (name.starts_with('/'))
        return CloseElement(current, name.substr(1));

    CAceXmlNode* element = current->AddChild(name);
    ParseAttributes(element, inside.substr(name.size()));
    element->m_closed = emptyElement;
    return emptyElement ? current : element;
}

// Closes the innermost open element of that name and all inside it. Without one, nothing is closed.
CAceXmlNode* CAceXmlParser::CloseElement(CAceXmlNode* current, std::string_view name)
{
    if (current == m_document || (current->m_name != name && !IsOpen(current, name)))
        return current;

    for (bool found = false; !found; current = current->m_parent)
    {
        found = current->m_name == name;
        current->m_closed = true;
        if (current->m_counted)
            --m_openCounts[current->m_name];
    }
    return current;
}

// Each element is counted at most once, and in a well-formed text none is.
bool CAceXmlParser::IsOpen(CAceXmlNode* current, std::string_view name)
{
    for (; current != m_document && !current->m_counted; current = current->m_parent)
    {
        current->m_counted = true;
        ++m_openCounts[current->m_name];
    }
    const auto open = m_openCounts.find(name);
    return open != m_openCounts.end() && open->second > 0;
}

void CAceXmlParser::ParseAttributes(CAceXmlNode* node, std::string_view tagText)
{
    while (tagText.find('=') != kNotFound)
    {
        const ETextView name = TakeUntil(tagText, "=").Trimmed();
        node->m_attributes.Add(name, TakeAttributeValue(tagText));
    }
}
