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
inline constexpr unsigned kWesternCodePage = 1252;
inline constexpr unsigned kUtf8CodePage = 65001;
// Decoded here, not by the system, which knows these two by number only in .NET.
inline constexpr unsigned kUtf16LittleCodePage = 1200;
inline constexpr unsigned kUtf16BigCodePage = 1201;

// The code page of the encoding that a web page or an XML declaration names by one of the labels that browsers know
// (the case of letters and blanks around it do not matter). Refuses, with the label in the reason, a label that
// names no encoding, and one whose encoding is not read here: one that the system does not decode strictly, or that
// browsers read as no text at all.
[[nodiscard]] unsigned CodePageOfCharset(TextView label);

// The text of a file: as its byte order mark says; else in the code page that it declares, refusing it when that
// does not read it; else as UTF-8 where it is UTF-8; else in code page 949. Refuses too a file that neither of the
// two reads, and one whose UTF-8 mark stands before bytes that are not UTF-8.
Text DecodeTextFile(ByteView file, unsigned declaredCodePage, StrictDecoder decode);
} // namespace QE
