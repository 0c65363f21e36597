#pragma once

#include "util/TextView.h"

#include <string>

// What the URL encoders of the two string classes share.

constexpr int kPercentEscapeLength = 3;

inline void AppendPercentEscape(std::string& out, char c)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto code = static_cast<unsigned char>(c);
    out += {'%', kDigits[code / 16], kDigits[code % 16]};
}

// Letters, digits and "-._" stay, a blank becomes "+", and every other byte is escaped.
inline void AppendFormEncoded(std::string& out, char c)
{
    if (ETextView::IsLetter(c) || ETextView::IsDigit(c) || c == '-' || c == '.' || c == '_')
        out += c;
    else if (c == ' ')
        out += '+';
    else
        AppendPercentEscape(out, c);
}
