#include "parse/web/HtmlScanner.h"

#include <algorithm>

namespace QE
{
namespace
{
constexpr bool IsHtmlBlank(char16_t c)
{
    return IsBlank(c) || c == u'\f';
}

constexpr bool IsAsciiLetter(char16_t c)
{
    return LowerAscii(c) >= u'a' && LowerAscii(c) <= u'z';
}

// Whether the text begins with a '<' that opens a tag, a comment or the like; any other is a character.
bool OpensMarkup(TextView text)
{
    if (text.size() < 2 || text.front() != u'<')
        return false;
    const char16_t next = text[1];
    return IsAsciiLetter(next) || next == u'!' || next == u'?' ||
           (next == u'/' && text.size() > 2 && IsAsciiLetter(text[2]));
}

// Elements whose content the page does not show as markup, or at all in a table's cells.
bool HoldsNoMarkup(TextView name)
{
    constexpr TextView kNames[] = {u"script", u"style", u"title", u"xmp", u"iframe", u"noembed", u"noframes"};
    return std::ranges::any_of(kNames, [name](TextView raw) { return EqualsNoCase(name, raw); });
}
} // namespace

HtmlScanner::Token HtmlScanner::Next()
{
    // A text area shows its content as text, references decoded, up to its end tag.
    if (std::exchange(m_inTextArea, false))
        if (const size_t end = EndTagAt(u"textarea"); end > 0)
        {
            m_text = Take(end);
            return Token::Characters;
        }
    while (!m_rest.empty())
    {
        if (!OpensMarkup(m_rest))
        {
            size_t end = 1;
            while ((end = m_rest.find(u'<', end)) != TextView::npos && !OpensMarkup(m_rest.substr(end)))
                ++end;
            m_text = Take(end);
            return Token::Characters;
        }
        if (m_rest.starts_with(u"<!--"))
        {
            Take(4);
            // "<!-->" and "<!--->" are comments already closed.
            if (m_rest.starts_with(u'>') || m_rest.starts_with(u"->"))
                SkipPast(u">");
            else
                SkipPast(u"-->");
        }
        else if (m_rest[1] == u'!' || m_rest[1] == u'?')
            SkipPast(u">");
        else if (m_rest[1] == u'/')
        {
            ReadEndTag();
            return Token::EndTag;
        }
        else
        {
            ReadStartTag();
            m_inTextArea = Is(u"textarea");
            if (!HoldsNoMarkup(m_name))
                return Token::StartTag;
            Take(EndTagAt(m_name));
        }
    }
    return Token::End;
}

std::optional<TextView> HtmlScanner::Attribute(TextView lowerCaseName) const
{
    const auto found = std::ranges::find_if(
        m_attributes, [lowerCaseName](const auto& attribute) { return EqualsNoCase(attribute.first, lowerCaseName); });
    return found == m_attributes.end() ? std::nullopt : std::optional(found->second);
}

TextView HtmlScanner::Take(size_t size)
{
    const TextView taken = m_rest.substr(0, size);
    m_rest.remove_prefix(taken.size());
    return taken;
}

void HtmlScanner::SkipPast(TextView end)
{
    const size_t at = m_rest.find(end);
    Take(at == TextView::npos ? at : at + end.size());
}

// Up to a blank, a '/' or the tag's end.
TextView HtmlScanner::TakeName()
{
    const auto end = std::ranges::find_if(m_rest, [](char16_t c) { return IsHtmlBlank(c) || c == u'/' || c == u'>'; });
    return Take(static_cast<size_t>(end - m_rest.begin()));
}

void HtmlScanner::ReadStartTag()
{
    Take(1);
    m_name = TakeName();
    ReadAttributes();
}

// A value may be quoted with either quote, and then hold a '>', or stand bare up to a blank or the tag's end.
void HtmlScanner::ReadAttributes()
{
    const auto skipBlanks = [this] {
        Take(static_cast<size_t>(std::ranges::find_if_not(m_rest, IsHtmlBlank) - m_rest.begin()));
    };
    m_attributes.clear();
    for (;;)
    {
        Take(static_cast<size_t>(
            std::ranges::find_if_not(m_rest, [](char16_t c) { return IsHtmlBlank(c) || c == u'/'; }) - m_rest.begin()));
        if (m_rest.empty() || Take(1) == u">")
            return;
        // A name takes the character that stopped the last value, so that "a==b" names "=" after "a".
        const auto nameEnd = std::ranges::find_if(
            m_rest, [](char16_t c) { return IsHtmlBlank(c) || c == u'/' || c == u'>' || c == u'='; });
        const TextView name(m_rest.data() - 1, static_cast<size_t>(nameEnd - m_rest.begin()) + 1);
        Take(name.size() - 1);
        skipBlanks();
        TextView value;
        if (m_rest.starts_with(u'='))
        {
            Take(1);
            skipBlanks();
            if (m_rest.starts_with(u'"') || m_rest.starts_with(u'\''))
            {
                const char16_t quote = Take(1).front();
                value = Take(m_rest.find(quote));
                Take(1);
            }
            else
                value = Take(static_cast<size_t>(
                    std::ranges::find_if(m_rest, [](char16_t c) { return IsHtmlBlank(c) || c == u'>'; }) -
                    m_rest.begin()));
        }
        m_attributes.emplace_back(name, value);
    }
}

void HtmlScanner::ReadEndTag()
{
    Take(2);
    m_name = TakeName();
    SkipPast(u">");
}

// Where the end tag of the element just begun stands, which its content cannot hold otherwise; the page's end where
// none comes.
size_t HtmlScanner::EndTagAt(TextView name) const
{
    for (size_t at = 0; (at = m_rest.find(u"</", at)) != TextView::npos; at += 2)
    {
        const TextView after = m_rest.substr(at + 2);
        if (StartsWithNoCase(after, name) && (after.size() == name.size() || IsHtmlBlank(after[name.size()]) ||
                                              after[name.size()] == u'/' || after[name.size()] == u'>'))
            return at;
    }
    return m_rest.size();
}
} // namespace QE
