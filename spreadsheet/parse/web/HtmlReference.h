// The character references of HTML.
#pragma once

#include "core/Text.h"

#include <cstdint>
#include <optional>

namespace QE
{
struct HtmlReference
{
    size_t size;        // of the reference, with its '&'
    uint32_t character; // a code point
};

// The reference that the text begins with, which begins with '&': a named one ("&amp;"), decimal ("&#44032;") or
// hexadecimal ("&#xAC00;"). Nothing where the '&' is a character of its own, as before a name that is not known. The
// names are HTML 4's 252 and "&apos;", each with its semicolon; a number may go without one. A number that is no
// character stands for U+FFFD, as in a browser.
std::optional<HtmlReference> ReadHtmlReference(TextView text);
} // namespace QE
