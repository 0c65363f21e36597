#include "parse/XmlReader.h"

#include "core/Unicode.h"

#include <algorithm>

namespace QE
{
namespace
{
constexpr size_t kMaxDepth = 64;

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
void AppendCharacterReference(Text& out, ByteView reference)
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
    Require(valid && AppendCodePoint(out, code), "not a character");
}

constexpr std::pair<ByteView, char16_t> kEntities[] = {
    {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};

// What stands between '&' and ';'.
void AppendReference(Text& out, ByteView reference)
{
    if (reference.starts_with('#'))
        return AppendCharacterReference(out, reference);
    for (const auto& [name, character] : kEntities)
        if (reference == name)
            return out.push_back(character);
    throw Refusal("an unknown entity");
}

// Most runs are short and ASCII, and are widened here without the decoder's set-up.
void AppendRun(Text& out, ByteView run, bool ascii)
{
    if (!ascii)
        return Require(AppendFromUtf8(out, run), "the XML is not Unicode");
    const size_t start = out.size();
    out.resize(start + run.size());
    std::ranges::copy(run, out.begin() + static_cast<ptrdiff_t>(start));
}

// The text between two pieces of markup, or of a CDATA section, where references stand as they are. XML reads every
// kind of line end as a line feed.
void AppendText(Text& out, ByteView raw, bool resolveReferences)
{
    constexpr char kHighBit = '\x80';

    // Without references to resolve, only line ends stop a run.
    const char reference = resolveReferences ? '&' : '\r';
    for (size_t at = 0;;)
    {
        const size_t plain = at;
        char highBits = 0;
        for (; at < raw.size() && raw[at] != '\r' && raw[at] != reference; ++at)
            highBits |= raw[at];
        AppendRun(out, raw.substr(plain, at - plain), !(highBits & kHighBit));
        if (at == raw.size())
            return;

        if (raw[at] == '\r')
        {
            out.push_back(u'\n');
            at += raw.substr(at).starts_with("\r\n") ? 2 : 1;
        }
        else
        {
            const size_t end = raw.find(';', at);
            Require(end != ByteView::npos, "a reference is cut off");
            AppendReference(out, raw.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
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
    ForEachAttribute([&](ByteView attribute, TextView value) {
        if (attribute == name)
            found = value;
    });
    return found;
}

TextView XmlReader::Content()
{
    m_content.clear();
    for (const size_t level = m_level; m_open.size() >= level;)
    {
        ReadMarkup(&m_content);
        Require(m_content.size() <= XmlInput::kMaxLookAhead, "an XML text is too large");
    }
    return m_content;
}

// Namespace declarations are passed over.
bool XmlReader::TakeAttribute(ByteView& rest, ByteView& name, Text& value)
{
    for (size_t equals = 0; (equals = rest.find('=')) != ByteView::npos;)
    {
        const ByteView fullName = Trimmed(rest.substr(0, equals));
        rest = Trimmed(rest.substr(equals + 1));
        const size_t close = !rest.empty() && IsQuote(rest.front()) ? rest.find(rest.front(), 1) : ByteView::npos;
        Require(close != ByteView::npos, "an attribute is not quoted");
        const ByteView raw = rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (fullName.starts_with("xmlns"))
            continue;

        name = LocalName(fullName);
        value.clear();
        AppendText(value, raw, true);
        return true;
    }
    return false;
}

bool XmlReader::NextChild(size_t parentLevel)
{
    while (m_open.size() >= parentLevel)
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
        m_input.Take(1);
        Require(!m_open.empty() && Trimmed(m_input.TakeUntil('>')) == m_open.back(), "the tags do not match");
        m_open.pop_back();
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

void XmlReader::ReadStartTag()
{
    size_t size = 0;
    for (char c = 0, quote = 0; (c = m_input.Peek(size)) != '>' || quote; ++size)
    {
        Require(c != '<', "a tag is not closed");
        if (quote ? c == quote : IsQuote(c))
            quote = quote ? '\0' : c;
    }
    ByteView tag = m_input.Take(size + 1).substr(0, size);
    const bool empty = tag.ends_with('/');
    tag.remove_suffix(empty ? 1 : 0);

    const ByteView name = tag.substr(0, std::ranges::find_if(tag, IsBlank) - tag.begin());
    m_name = LocalName(name);
    m_attributes = tag.substr(name.size());
    m_level = m_open.size() + 1;
    Require(m_level <= kMaxDepth, "the XML is nested too deeply");
    if (!empty)
        m_open.emplace_back(name);
}
} // namespace QE
