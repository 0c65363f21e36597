// Cell texts are UTF-16 in char16_t, so that the parsers also build where wchar_t is wider.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace QE
{
using Text = std::u16string;
using TextView = std::u16string_view;

inline Text FromAscii(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

constexpr bool StartsWithNoCase(TextView text, TextView prefix)
{
    return std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, LowerAscii, LowerAscii);
}

constexpr bool EqualsNoCase(TextView a, TextView b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}
} // namespace QE
