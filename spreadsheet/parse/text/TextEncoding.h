// How a file of text says, or shows, what it is written in.
#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <optional>

namespace QE
{
// Turns bytes in a code page into text, or nothing where they are no text in it. The parsers call nothing of the
// system, so the caller hands this in.
using StrictDecoder = std::optional<Text> (*)(ByteView bytes, unsigned codePage);

inline constexpr unsigned kUndeclared = 0;
inline constexpr unsigned kKoreanCodePage = 949;
inline constexpr unsigned kUtf8CodePage = 65001;

// The code page of an encoding by one of the names that web pages and XML declarations give it, or kUndeclared for a
// name that is not known here: only UTF-8's and the Korean code page's are.
unsigned CodePageOfCharset(TextView name);

// The text of a file: as its byte order mark says; else in the code page that it declares, where that reads it; else as
// UTF-8 where it is UTF-8; else in code page 949. Refuses a file that none of them reads, and one whose UTF-8 mark
// stands before bytes that are not UTF-8.
Text DecodeTextFile(ByteView file, unsigned declaredCodePage, StrictDecoder decode);
} // namespace QE
