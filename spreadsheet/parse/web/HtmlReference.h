// The character references of HTML.
#pragma once

#include "core/Text.h"

#include <cstdint>
#include <optional>

namespace QE
{
struct HtmlReference
{
    size_t size;           // of the reference, with its '&'
    uint32_t character;    // a code point
    char16_t combining{0}; // the second character that a few names stand for, such as U+0338 in "&nvlt;"; else 0
};

// Where a reference stands, which decides whether a name without its semicolon is one.
enum class ReferencePlace
{
    Content,        // of an element
    AttributeValue, // "?a=1&copy=2" in a link keeps its "&copy"
};

// The reference that the text begins with, which begins with '&', as a browser's tokenizer reads it: a named one
// ("&amp;", or a name of the standard's that may go without its semicolon, "&amp", the longest that the text begins
// with), decimal ("&#44032;") or hexadecimal ("&#xAC00;"). Nothing where the '&' is a character of its own, as before
// a name that is not known. A number may go without its semicolon; one of 128 to 159 stands for the character of
// windows-1252 (pages written on Windows meant that), and one that is no character stands for U+FFFD.
std::optional<HtmlReference> ReadHtmlReference(TextView text, ReferencePlace place = ReferencePlace::Content);
} // namespace QE
