#include "parse/XmlReader.h"

#include "core/Unicode.h"

#include <charconv>

namespace QE
{
namespace
{
constexpr size_t kMaxDepth = 64;

TextView LocalName(TextView name)
{
    return name.substr(name.find(u':') + 1);
}

// What stands between '&' and ';'.
void AppendReference(Text& out, TextView reference)
{
    constexpr std::pair<TextView, char16_t> kEntities[] = {
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    for (const auto& [name, character] : kEntities)
        if (reference == name)
            return out.push_back(character);

    Require(reference.starts_with(u'#'), "an unknown entity");
    const bool hex = reference.starts_with(u"#x");
    const std::string digits = ToAscii(reference.substr(hex ? 2 : 1));
    const char* const end = digits.data() + digits.size();
    uint32_t code = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, code, hex ? 16 : 10);
    Require(error == std::errc() && stop == end && AppendCodePoint(out, code), "not a character");
}

// XML reads every kind of line end as a line feed.
void AppendLiteral(Text& out, TextView raw)
{
    for (size_t at = 0; (at = raw.find(u'\r')) != TextView::npos;)
    {
        out.append(raw.substr(0, at)).push_back(u'\n');
        raw.remove_prefix(at + (raw.substr(at).starts_with(u"\r\n") ? 2 : 1));
    }
    out += raw;
}

void AppendResolved(Text& out, TextView raw)
{
    for (size_t start = 0; (start = raw.find(u'&')) != TextView::npos;)
    {
        const size_t end = raw.find(u';', start);
        Require(end != TextView::npos, "a reference is cut off");
        AppendLiteral(out, raw.substr(0, start));
        AppendReference(out, raw.substr(start + 1, end - start - 1));
        raw.remove_prefix(end + 1);
    }
    AppendLiteral(out, raw);
}

bool IsQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}
} // namespace

XmlReader::XmlReader(const ZipArchive& archive, const ZipEntry& entry) : m_input(archive, entry)
{
    while (!ReadMarkup(nullptr))
    {
    }
}

Text XmlReader::Attribute(TextView name)
{
    Text found;
    ForEachAttribute([&](TextView attribute, TextView value) {
        if (attribute == name)
            found = value;
    });
    return found;
}

Text XmlReader::Content()
{
    Text content;
    for (const size_t level = m_level; m_open.size() >= level;)
    {
        ReadMarkup(&content);
        Require(content.size() <= XmlInput::kMaxLookAhead, "an XML text is too large");
    }
    return content;
}

// Namespace declarations are passed over.
bool XmlReader::TakeAttribute(TextView& rest, TextView& name, Text& value)
{
    for (size_t equals = 0; (equals = rest.find(u'=')) != TextView::npos;)
    {
        const TextView fullName = Trimmed(rest.substr(0, equals));
        rest = Trimmed(rest.substr(equals + 1));
        const size_t close = !rest.empty() && IsQuote(rest.front()) ? rest.find(rest.front(), 1) : TextView::npos;
        Require(close != TextView::npos, "an attribute is not quoted");
        const TextView raw = rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (fullName.starts_with(u"xmlns"))
            continue;

        name = LocalName(fullName);
        value.clear();
        AppendResolved(value, raw);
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
    if (const TextView text = m_input.TakeUntil(u"<"); content)
        AppendResolved(*content, text);

    if (m_input.Accept(u"/"))
    {
        Require(!m_open.empty() && Trimmed(m_input.TakeUntil(u">")) == m_open.back(), "the tags do not match");
        m_open.pop_back();
    }
    else if (m_input.Accept(u"?"))
    {
        m_input.TakeUntil(u"?>");
    }
    else if (m_input.Accept(u"!--"))
    {
        m_input.TakeUntil(u"-->");
    }
    else if (m_input.Accept(u"!"))
    {
        Require(m_input.Accept(u"[CDATA["), "document types are not allowed in a package");
        if (const TextView text = m_input.TakeUntil(u"]]>"); content)
            AppendLiteral(*content, text);
    }
    else
    {
        ReadStartTag();
        return true;
    }
    return false;
}

void XmlReader::ReadStartTag()
{
    size_t size = 0;
    for (char16_t c = 0, quote = 0; (c = m_input.Peek(size)) != u'>' || quote; ++size)
    {
        Require(c != u'<', "a tag is not closed");
        if (quote ? c == quote : IsQuote(c))
            quote = quote ? u'\0' : c;
    }
    TextView tag = m_input.Take(size + 1).substr(0, size);
    const bool empty = tag.ends_with(u'/');
    tag.remove_suffix(empty ? 1 : 0);

    const TextView name = tag.substr(0, std::ranges::find_if(tag, IsBlank) - tag.begin());
    m_name = LocalName(name);
    m_attributes = tag.substr(name.size());
    m_level = m_open.size() + 1;
    Require(m_level <= kMaxDepth, "the XML is nested too deeply");
    if (!empty)
        m_open.emplace_back(name);
}
} // namespace QE
