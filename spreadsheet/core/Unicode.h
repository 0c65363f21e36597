#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <array>
#include <optional>

namespace QE
{
inline constexpr ByteView kUtf8Mark = "\xEF\xBB\xBF";

inline constexpr uint32_t kFirstPaired = 0x10000; // the first character that UTF-16 writes as a pair of surrogates
inline constexpr uint32_t kLastCharacter = 0x10FFFF;
inline constexpr uint32_t kHighSurrogates = 0xD800;
inline constexpr uint32_t kLowSurrogates = 0xDC00;
inline constexpr uint32_t kLastSurrogate = 0xDFFF;

constexpr bool IsSurrogate(uint32_t code)
{
    return code >= kHighSurrogates && code <= kLastSurrogate;
}

// The first of a pair.
constexpr bool IsHighSurrogate(uint32_t code)
{
    return code >= kHighSurrogates && code < kLowSurrogates;
}

// Writes the character and answers where it ends, or null for a number that is no character. It takes at most two
// units of UTF-16 and four bytes of UTF-8.
inline char16_t* WriteCodePoint(char16_t* out, uint32_t code)
{
    if (code > kLastCharacter || IsSurrogate(code))
        return nullptr;
    if (code >= kFirstPaired)
    {
        *out++ = static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
        code = kLowSurrogates + (code & 0x3FF);
    }
    *out++ = static_cast<char16_t>(code);
    return out;
}

char* WriteCodePoint(char* out, uint32_t code);

// Writes UTF-16 for as many units as there are bytes, and answers where it ends, or null if the bytes are not UTF-8.
char16_t* WriteFromUtf8(char16_t* out, ByteView bytes);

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

// Checks that XML which comes piece by piece is UTF-8, a character that a piece cuts together with the next piece.
// XML whose first bytes show another encoding (see XmlEncodingOf), or whose declaration names one, is not its to check,
// but its reader's.
class Utf8Checker
{
public:
    [[nodiscard]] bool Check(ByteView piece);
    // Whether the last piece did not end inside a character, which a last piece must not.
    [[nodiscard]] bool EndsWhole() const { return m_otherEncoding || m_cutSize == 0; }

private:
    bool m_started = false;
    bool m_otherEncoding = false;
    std::array<char, 4> m_cut{}; // the start of a character that the last piece cut
    size_t m_cutSize = 0;
};
} // namespace QE
