// Cell texts are UTF-16 in char16_t, so that the parsers also build where wchar_t is wider.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace QE
{
using Text = std::u16string;
using TextView = std::u16string_view;

// Widens each char by itself, which is right only below 0x80: where char is signed, the byte 0xE9
// becomes 0xFFE9.
inline Text FromAscii(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// Any other character becomes '?'.
inline std::string ToAscii(TextView text)
{
    std::string ascii(text.size(), '\0');
    std::ranges::transform(text, ascii.begin(), [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; });
    return ascii;
}

constexpr bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The answer is a view into the same characters, and empty when the text is all blanks.
constexpr TextView Trimmed(TextView text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of being read past its end.
constexpr bool StartsWithNoCase(TextView text, TextView prefix)
{
    return std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, LowerAscii, LowerAscii);
}

// Without the size check, "utf-8x" would equal "utf-8", as the second test looks only at the
// start.
constexpr bool EqualsNoCase(TextView a, TextView b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}
} // namespace QE
