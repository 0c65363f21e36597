#include "core/Unicode.h"

namespace QE
{
namespace
{
constexpr uint32_t kFirstPaired = 0x10000;
constexpr uint32_t kLastCharacter = 0x10FFFF;
constexpr uint32_t kHighSurrogates = 0xD800;
constexpr uint32_t kLowSurrogates = 0xDC00;
constexpr uint32_t kLastSurrogate = 0xDFFF;
constexpr size_t kLongestUtf8 = 4;

// 0 for ASCII, 1 for a trailing byte, else the size of the character that the byte begins.
size_t LeadingOnes(char byte)
{
    return std::countl_one(static_cast<uint8_t>(byte));
}
} // namespace

bool AppendCodePoint(Text& text, uint32_t code)
{
    if (code > kLastCharacter || (code >= kHighSurrogates && code <= kLastSurrogate))
        return false;
    if (code >= kFirstPaired)
    {
        text += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
        code = kLowSurrogates + (code & 0x3FF);
    }
    text += static_cast<char16_t>(code);
    return true;
}

std::optional<Text> DecodeUtf8(ByteView bytes)
{
    constexpr uint32_t kLowestCodeOfSize[] = {0, 0, 0x80, 0x800, kFirstPaired};

    Text text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();)
    {
        const size_t size = LeadingOnes(bytes[at]);
        if (size == 0)
        {
            text += static_cast<char16_t>(bytes[at++]);
            continue;
        }
        if (size == 1 || size > std::min(kLongestUtf8, bytes.size() - at))
            return std::nullopt;

        uint32_t code = bytes[at] & (0x7F >> size);
        for (const char trailing : bytes.substr(at + 1, size - 1))
        {
            if (LeadingOnes(trailing) != 1)
                return std::nullopt;
            code = code << 6 | (trailing & 0x3F);
        }
        if (code < kLowestCodeOfSize[size] || !AppendCodePoint(text, code))
            return std::nullopt;
        at += size;
    }
    return text;
}

size_t WholeUtf8Size(ByteView bytes)
{
    for (size_t back = 1; back < kLongestUtf8 && back <= bytes.size(); ++back)
        if (LeadingOnes(bytes[bytes.size() - back]) > back)
            return bytes.size() - back;
    return bytes.size();
}

std::optional<std::endian> Utf16Order(ByteView bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return std::endian::little;
    return bytes.starts_with("\xFE\xFF") ? std::optional(std::endian::big) : std::nullopt;
}

Text DecodeUtf16(ByteView bytes, std::endian order)
{
    Text text;
    text.reserve(bytes.size() / sizeof(char16_t));
    for (ByteReader reader(bytes); reader.Left() > 0;)
        text += static_cast<char16_t>(std::rotl(reader.U16(), order == std::endian::big ? 8 : 0));
    return text;
}
} // namespace QE
