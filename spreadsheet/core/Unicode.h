#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <optional>

namespace QE
{
inline constexpr ByteView kUtf8Mark = "\xEF\xBB\xBF";

// False for a number that is no character.
bool AppendCodePoint(Text& text, uint32_t code);
bool AppendCodePoint(Bytes& bytes, uint32_t code);

// Nothing when the bytes are not UTF-8.
std::optional<Text> DecodeUtf8(ByteView bytes);

// False when the bytes are not UTF-8; the text may then hold some of them.
bool AppendFromUtf8(Text& text, ByteView bytes);

[[nodiscard]] bool IsUtf8(ByteView bytes);

// False for a surrogate that is not one of a pair.
bool AppendAsUtf8(Bytes& bytes, TextView text);

// The size of the bytes without a last UTF-8 character that may go on after them.
size_t WholeUtf8Size(ByteView bytes);

// The byte order, if the bytes begin with a UTF-16 mark.
std::optional<std::endian> Utf16Order(ByteView bytes);

Text DecodeUtf16(ByteView bytes, std::endian order);
} // namespace QE
