#include "parse/XmlReader.h"

#include "core/Unicode.h"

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
    kHigh = 128, // a byte of a character beyond ASCII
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
    for (size_t byte = 0x80; byte < classes.size(); ++byte)
        classes[byte] = kHigh;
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

// The value of a hexadecimal or decimal digit, or 16 for any other character.
uint32_t DigitValue(char c)
{
    constexpr uint32_t kNoDigit = 16;
    constexpr uint32_t kTen = 10;

    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0');
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? static_cast<uint32_t>(lower - 'a') + kTen : kNoDigit;
}

// "#38" or "#x26": most references in a sheet are numbers, which spell the text of scripts that an exporter did not
// write out in UTF-8.
template <typename Char>
Char* WriteCharacterReference(Char* out, ByteView reference)
{
    constexpr uint32_t kLastCharacter = 0x10FFFF;

    const bool hex = reference.starts_with("#x");
    const ByteView digits = reference.substr(hex ? 2 : 1);
    const uint32_t base = hex ? 16 : 10;
    uint32_t code = 0;
    bool valid = !digits.empty();
    for (size_t at = 0; valid && at < digits.size(); ++at)
    {
        const uint32_t digit = DigitValue(digits[at]);
        code = code * base + digit;
        valid = digit < base && code <= kLastCharacter;
    }
    out = valid ? WriteCodePoint(out, code) : nullptr;
    Require(out != nullptr, "not a character");
    return out;
}

constexpr std::pair<ByteView, char> kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// What stands between '&' and ';'.
template <typename Char>
Char* WriteReference(Char* out, ByteView reference)
{
    if (reference.starts_with('#'))
        return WriteCharacterReference(out, reference);
    for (const auto& [name, character] : kEntities)
        if (reference == name)
        {
            *out = character;
            return out + 1;
        }
    throw Refusal("an unknown entity");
}

// Characters beyond ASCII, which are known to be UTF-8 already.
char* WriteWide(char* out, ByteView run)
{
    return std::ranges::copy(run, out).out;
}

char16_t* WriteWide(char16_t* out, ByteView run)
{
    out = WriteFromUtf8(out, run);
    Require(out != nullptr, "the XML is not Unicode");
    return out;
}

// Writes the text between two pieces of markup, of a CDATA section, where references stand as they are, or of an
// attribute, and answers where it ends. No reference, line end or character of UTF-8 takes fewer bytes than what it
// is read as, so room for as many characters as the raw text has bytes is enough. XML reads every kind of line end
// as a line feed.
template <typename Char>
Char* WriteText(Char* out, ByteView raw, bool resolveReferences)
{
    for (size_t at = 0; at < raw.size();)
    {
        const char c = raw[at];
        const uint8_t kind = ClassOf(c);
        if (!(kind & (kEscape | kHigh)) || (c == '&' && !resolveReferences))
        {
            *out++ = static_cast<Char>(c);
            ++at;
        }
        else if (kind & kHigh)
        {
            const size_t start = at;
            while (at < raw.size() && (ClassOf(raw[at]) & kHigh))
                ++at;
            out = WriteWide(out, raw.substr(start, at - start));
        }
        else if (c == '\r')
        {
            *out++ = '\n';
            at += raw.substr(at).starts_with("\r\n") ? 2 : 1;
        }
        else
        {
            size_t end = at + 1;
            while (end < raw.size() && raw[end] != ';')
                ++end;
            Require(end < raw.size(), "a reference is cut off");
            out = WriteReference(out, raw.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
    return out;
}

template <typename String>
void AppendText(String& out, ByteView raw, bool resolveReferences)
{
    const size_t start = out.size();
    out.resize(start + raw.size());
    out.resize(static_cast<size_t>(WriteText(out.data() + start, raw, resolveReferences) - out.data()));
}
} // namespace

XmlReader::XmlReader(const ZipArchive& archive, const ZipEntry& entry) : m_input(archive, entry)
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
    AppendText(m_value, raw, true);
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
        AppendText(*content, text, true);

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
            AppendText(*content, text, false);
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
        rest.size() > open.size() + 1 && rest.substr(1).starts_with(open) && rest[open.size() + 1] == '>')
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
        const ByteView fullName = Trimmed(tag.substr(nameStart, at - nameStart));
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
        if (!fullName.starts_with("xmlns"))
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
        m_openNames += name;
        m_openSizes.push_back(name.size());
    }
}
} // namespace QE
