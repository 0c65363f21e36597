#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <optional>

namespace QE
{
// Nothing when the bytes are not a text in that code page.
std::optional<Text> Decode(ByteView bytes, unsigned codePage);

// In the system's code page where this one is 0 or one that the system does not know. A byte that is no character
// becomes the code page's stand-in: a stray byte in one cell is not worth the workbook.
Text DecodeLeniently(ByteView bytes, unsigned codePage);

// A caller's text, where a stray byte is not worth a failure. Null is the empty text.
Text FromAnsi(const char* text);

Bytes ToUtf8(TextView text);

// On Windows the two character types are the same thing under two names.
inline const wchar_t* AsWide(const char16_t* text)
{
    return reinterpret_cast<const wchar_t*>(text);
}

inline wchar_t* AsWide(char16_t* text)
{
    return reinterpret_cast<wchar_t*>(text);
}
} // namespace QE
