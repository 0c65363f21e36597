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
    return 0;
}

bool CAceXmlParser::IsCompleteDocument(ETextView text)
{
    CAceXmlNode declarations;
    CAceXmlParser parser(&declarations, text);
    parser.m_makesTree = false;
    return parser.Parse() == 0 && parser.m_lastTopClosed;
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
    for (size_t at = m_rest.find('<'); at != kNotFound; at = m_rest.find('<'))
    {
        if (m_makesTree)
            Current()->AppendText(ETextView(m_rest.substr(0, at)).Trimmed());
        m_rest.remove_prefix(at);
        if (m_rest.starts_with(kCDataStart))
            ParseCData();
        else
            ParseTag();
    }
    // Their names point into the text, which may not outlive this call.
    m_open.clear();
    m_openCounts.clear();
    m_counted = 0;
}

// A section that never ends counts as plain text, its opening included.
void CAceXmlParser::ParseCData()
{
    if (m_rest.find(kCDataEnd) != kNotFound)
        m_rest.remove_prefix(kCDataStart.size());
    const ETextView text = TakeUntil(m_rest, kCDataEnd);
    if (m_makesTree)
        Current()->AppendText(text.Trimmed());
}

// Reads the markup at the head of m_rest.
void CAceXmlParser::ParseTag()
{
    if (m_rest.starts_with(kCommentStart))
    {
        m_rest.remove_prefix(kCommentStart.size());
        TakeUntil(m_rest, kCommentEnd);
        return;
    }

    m_rest.remove_prefix(1);
    const Tag tag = ScanTag(m_rest);
    std::string_view inside = m_rest.substr(0, tag.length);
    m_rest.remove_prefix(tag.length);
    if (tag.end == Tag::End::Abandoned)
        return;
    m_rest.remove_prefix(1);
    if (inside.starts_with('!') || inside.starts_with('?'))
        return;

    const bool isEmpty = inside.ends_with('/');
    if (isEmpty)
        inside.remove_suffix(1);
    const std::string_view name = inside.substr(0, tag.nameLength);
    if (name.starts_with('/'))
        EndElement(name.substr(1));
    else
        StartElement(name, inside.substr(name.size()), isEmpty);
}

void CAceXmlParser::StartElement(std::string_view name, std::string_view tagText, bool isEmpty)
{
    if (m_open.empty())
        m_lastTopClosed = isEmpty;
    CAceXmlNode* element = nullptr;
    if (m_makesTree)
    {
        element = Current()->AddChild(name);
        ParseAttributes(element, tagText);
        element->m_closed = isEmpty;
    }
    if (!isEmpty)
        m_open.push_back({name, element});
}

// Closes the innermost open element of that name and all inside it. Without one, nothing is closed.
void CAceXmlParser::EndElement(std::string_view name)
{
    if (m_open.empty() || (m_open.back().name != name && !IsOpen(name)))
        return;

    for (bool found = false; !found;)
    {
        const OpenElement element = m_open.back();
        m_open.pop_back();
        found = element.name == name;
        if (element.node)
            element.node->m_closed = true;
        if (m_open.size() < m_counted)
        {
            --m_openCounts[element.name];
            m_counted = m_open.size();
        }
    }
    m_lastTopClosed = m_open.empty();
}

// Each element is counted at most once, and in a well-formed text none is.
bool CAceXmlParser::IsOpen(std::string_view name)
{
    for (; m_counted < m_open.size(); ++m_counted)
        ++m_openCounts[m_open[m_counted].name];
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
