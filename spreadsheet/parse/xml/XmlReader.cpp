#include "parse/xml/XmlReader.h"

#include "core/Unicode.h"
#include "parse/xml/XmlText.h"

#include <algorithm>
#include <array>

namespace QE
{
namespace
{
constexpr size_t kMaxDepth = 64;

// What the scanners below stop at, as bits, so that one look at a table tells each byte's kind.
enum CharacterClass : uint8_t
{
    kBlank = 1,
    kSlash = 2,
    kLess = 4,
    kEquals = 8,
    kQuote = 16,
    kEscape = 32, // '&', or '\r', which XML reads as a line feed
    kGreater = 64,
};

constexpr auto kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'})
        classes[static_cast<uint8_t>(c)] |= kBlank;
    classes['/'] = kSlash;
    classes['<'] = kLess;
    classes['='] = kEquals;
    classes['"'] = kQuote;
    classes['\''] = kQuote;
    classes['&'] = kEscape;
    classes['\r'] |= kEscape;
    classes['>'] = kGreater;
    return classes;
}();

uint8_t ClassOf(char c)
{
    return kClasses[static_cast<uint8_t>(c)];
}

// The first place at or after `at` that holds a byte of the classes. The tag ends with '>', which always stops it.
size_t SkipInTag(ByteView tag, size_t at, uint8_t classes)
{
    while (!(ClassOf(tag[at]) & (classes | kGreater)))
        ++at;
    return at;
}

uint8_t ClassesIn(ByteView bytes)
{
    uint8_t classes = 0;
    for (const char c : bytes)
        classes |= ClassOf(c);
    return classes;
}

size_t SkipBlanks(ByteView tag, size_t at)
{
    while (ClassOf(tag[at]) & kBlank)
        ++at;
    return at;
}

// Names are short, and are searched without a call to the library.
ByteView LocalName(ByteView name)
{
    const auto colon = std::ranges::find(name, ':');
    return colon == name.end() ? name : name.substr(colon - name.begin() + 1);
}

ByteView Trimmed(ByteView text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

} // namespace

XmlReader::XmlReader(const ZipArchive& archive, const ZipEntry& entry, StrictDecoder decode)
    : m_input(archive, entry, decode)
{
    ReadToRoot();
}

XmlReader::XmlReader(ByteView document) : m_input(document)
{
    ReadToRoot();
}

void XmlReader::ReadToRoot()
{
    while (!ReadMarkup(nullptr))
    {
    }
}

Text XmlReader::Attribute(ByteView name)
{
    Text found;
    ForEachAttribute([&](ByteView attribute, ByteView value) {
        if (attribute == name)
        {
            found.clear();
            AppendFromUtf8(found, value);
        }
    });
    return found;
}

TextView XmlReader::Content()
{
    m_content.clear();
    for (const size_t level = m_level; m_openSizes.size() >= level;)
    {
        ReadMarkup(&m_content);
        Require(m_content.size() <= XmlInput::kMaxLookAhead, "an XML text is too large");
    }
    return m_content;
}

ByteView XmlReader::Value(const RawAttribute& attribute)
{
    const ByteView raw = m_tag.substr(attribute.value, attribute.valueSize);
    if (attribute.plain)
        return raw;
    m_value.clear();
    AppendXmlText(m_value, raw, true);
    return m_value;
}

bool XmlReader::NextChild(size_t parentLevel)
{
    while (m_openSizes.size() >= parentLevel)
        if (ReadMarkup(nullptr) && m_level == parentLevel + 1)
            return true;
    return false;
}

// Reads through the next tag, comment or the like, adding any text to the content. True when it begins an element.
bool XmlReader::ReadMarkup(Text* content)
{
    if (const ByteView text = m_input.TakeUntil('<'); content)
        AppendXmlText(*content, text, true);

    switch (m_input.Peek(0))
    {
    case '/':
        ReadEndTag();
        return false;
    case '?':
        m_input.Take(1);
        m_input.TakeUntil("?>");
        return false;
    case '!':
        if (m_input.Accept("!--"))
        {
            m_input.TakeUntil("-->");
            return false;
        }
        Require(m_input.Accept("![CDATA["), "document types are not allowed in a package");
        if (const ByteView text = m_input.TakeUntil("]]>"); content)
            AppendXmlText(*content, text, false);
        return false;
    default:
        ReadStartTag();
        return true;
    }
}

void XmlReader::ReadEndTag()
{
    Require(!m_openSizes.empty(), "the tags do not match");
    const ByteView open = ByteView(m_openNames).substr(m_openNames.size() - m_openSizes.back());
    // Mostly the name follows the slash as it stood in the start tag, and the tag ends after it.
    if (const ByteView rest = m_input.Rest();
        rest.size() > open.size() + 1 && ContinuesWith(rest, 1, open) && rest[open.size() + 1] == '>')
        m_input.Take(open.size() + 2);
    else
    {
        m_input.Take(1);
        Require(Trimmed(m_input.TakeUntil('>')) == open, "the tags do not match");
    }
    m_openNames.resize(m_openNames.size() - open.size());
    m_openSizes.pop_back();
}

// Where the tag ends when what follows `at` cannot be read as attributes: at the first '>' outside quotes. They are
// refused only if they are read, as by a reader that parses attributes when asked.
size_t XmlReader::SkipMalformedAttributes(size_t at)
{
    m_malformed = true;
    for (char quote = '\0';; ++at)
    {
        const char c = m_input.Peek(at);
        if (c == '>' && !quote)
            return at;
        Require(c != '<', "a tag is not closed");
        if (quote ? c == quote : IsQuote(c))
            quote = quote ? '\0' : c;
    }
}

// Reads the name and the attributes in one pass. Namespace declarations are passed over.
void XmlReader::ReadStartTag()
{
    static constexpr const char* kNotClosed = "a tag is not closed";

    // With its '>', so that every scan stops there.
    size_t end = m_input.Find('>');
    ByteView tag = m_input.Rest().substr(0, end + 1);
    size_t at = SkipInTag(tag, 0, kBlank | kSlash | kLess | kQuote);
    const size_t nameSize = at;
    Require(tag[at] != '/' || at + 1 == end, "a name is malformed");

    m_attributes.clear();
    m_malformed = false;
    for (;;)
    {
        const size_t nameStart = SkipBlanks(tag, at);
        at = SkipInTag(tag, nameStart, kEquals | kLess | kQuote);
        Require(at == end || tag[at] != '<', kNotClosed);
        if (at == end)
            break;
        if (tag[at] != '=')
        {
            end = SkipMalformedAttributes(at);
            tag = m_input.Rest().substr(0, end + 1);
            break;
        }
        // Told now: finding the end of a value may unpack more, and move the tag.
        const ByteView fullName = Trimmed(tag.substr(nameStart, at - nameStart));
        const bool declaresNamespace = fullName.starts_with("xmlns");
        const ByteView localName = LocalName(fullName);
        const auto localNameAt = static_cast<size_t>(localName.data() - tag.data());
        at = SkipBlanks(tag, at + 1);
        if (at == end || !IsQuote(tag[at]))
        {
            end = SkipMalformedAttributes(at);
            tag = m_input.Rest().substr(0, end + 1);
            break;
        }

        const char quote = tag[at];
        const size_t value = ++at;
        uint8_t seen = 0;
        for (; at < end && tag[at] != quote; ++at)
            seen |= ClassOf(tag[at]);
        if (at == end) // the '>' stands in the value
        {
            at = m_input.Find(quote, at);
            end = m_input.Find('>', at + 1);
            tag = m_input.Rest().substr(0, end + 1);
            seen = ClassesIn(tag.substr(value, at - value));
        }
        Require(!(seen & kLess), kNotClosed);
        if (!declaresNamespace)
            m_attributes.push_back({localNameAt, localName.size(), value, at - value, !(seen & kEscape)});
        ++at;
    }
    m_input.Take(end + 1);

    m_tag = tag;
    const ByteView name = tag.substr(0, nameSize);
    m_name = LocalName(name);
    m_level = m_openSizes.size() + 1;
    Require(m_level <= kMaxDepth, "the XML is nested too deeply");
    if (end == 0 || tag[end - 1] != '/')
    {
        for (const char c : name) // a byte at a time, for a call to copy a name costs more
            m_openNames.push_back(c);
        m_openSizes.push_back(name.size());
    }
}
} // namespace QE
