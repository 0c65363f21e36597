/*
 * Turns _xHHHH_ escapes into characters and back, adding XML's entities on the way out. Both
 * directions recognise an escape through LeadingCode, so a plain text that looks like one is
 * escaped itself and reads back unchanged. Unescaping works in place, as its result is never
 * longer than its source.
 */
#include "core/XlsxEscape.h"

#include <algorithm>
#include <optional>

namespace QE
{
namespace
{
constexpr TextView kHexDigits = u"0123456789abcdef";
constexpr size_t kEscapeSize = TextView(u"_xHHHH_").size();

// The code of an "_xHHHH" at the start of the text, whatever follows it.
std::optional<char16_t> LeadingCode(TextView text)
{
    if (text.size() < kEscapeSize || !text.starts_with(u"_x"))
        return std::nullopt;

    size_t code = 0;
    for (const char16_t c : text.substr(2, 4))
    {
        const size_t digit = kHexDigits.find(LowerAscii(c));
        if (digit == TextView::npos)
            return std::nullopt;
        // Four digits reach 0xFFFF at most, so the cast below loses nothing.
        code = code * kHexDigits.size() + digit;
    }
    return static_cast<char16_t>(code);
}

Text EscapeOf(char16_t c)
{
    Text escape = u"_x";
    for (const int shift : {12, 8, 4, 0})
        escape += u"0123456789ABCDEF"[(c >> shift) & 0xF];
    return escape + u'_';
}

TextView EntityOf(char16_t c)
{
    switch (c)
    {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'"':
        return u"&quot;";
    case u'\r': // a parser would turn it into a line feed
        return u"&#13;";
    default:
        return {};
    }
}

// Surrogates fall within the range, so both halves of a pair pass through as they are; U+FFFE,
// U+FFFF and the other control characters do not.
bool IsXmlCharacter(char16_t c)
{
    return c == u'\t' || c == u'\n' || (c >= u' ' && c <= u'\uFFFD');
}
} // namespace

void AppendUnescapedXlsx(Text& text, TextView escaped)
{
    // An index, not a pointer, as appending may move the characters.
    const size_t start = text.size();
    text += escaped;
    text.resize(static_cast<size_t>(UnescapeXlsx(text.data() + start, text.data() + text.size()) - text.data()));
}

char16_t* UnescapeXlsx(char16_t* text, char16_t* end)
{
    // Nothing before the first underscore can change. From there out never passes at, so no unread
    // character is overwritten: in "a_x0041_b", 'A' goes to place 1 and 'b' from place 8 to 2.
    char16_t* out = std::find(text, end, u'_');
    for (const char16_t* at = out; at < end;)
    {
        const TextView rest(at, static_cast<size_t>(end - at));
        const std::optional<char16_t> code = rest.front() == u'_' ? LeadingCode(rest) : std::nullopt;
        const bool whole = code && rest[kEscapeSize - 1] == u'_';
        *out++ = whole ? *code : rest.front();
        // A resolved character is not looked at again, so "_x005F_x0041_" gives "_x0041_" and not
        // "A".
        at += whole ? kEscapeSize : 1;
    }
    return out;
}

Text EscapeXlsx(TextView text)
{
    Text escaped;
    for (; !text.empty(); text.remove_prefix(1))
    {
        const char16_t c = text.front();
        if (const TextView entity = EntityOf(c); !entity.empty())
            escaped += entity;
        else if (!IsXmlCharacter(c) || LeadingCode(text)) // the next escape could supply the closing '_'
            escaped += EscapeOf(c);
        else
            escaped += c;
    }
    return escaped;
}
} // namespace QE
