#include "parse/text/Gb18030.h"

#include "core/Unicode.h"

#include <algorithm>

namespace QE
{
namespace
{
struct Gb18030Replacement
{
    uint16_t code;
    char16_t character;
};

struct Gb18030Range
{
    uint32_t pointer;
    uint32_t character;
};

#include "parse/text/Gb18030Tables.inc"

static_assert(std::ranges::is_sorted(kGb18030Replacements, {}, &Gb18030Replacement::code));
static_assert(std::ranges::is_sorted(kGb18030Ranges, {}, &Gb18030Range::pointer));

constexpr char16_t kEuro = u'\u20AC'; // the one byte of 0x80
constexpr uint8_t kFirstLead = 0x81;
constexpr uint8_t kLastLead = 0xFE;
constexpr uint8_t kEuroByte = 0x80;
constexpr uint8_t kFirstDigit = 0x30; // a four-byte code's second and fourth bytes are digits
constexpr uint8_t kLastDigit = 0x39;

// A four-byte code's pointer counts its fourth byte fastest (ten digits), then its third (126 bytes), its second and
// its first.
constexpr uint32_t kThirdBytes = kLastLead - kFirstLead + 1;
constexpr uint32_t kDigits = kLastDigit - kFirstDigit + 1;
constexpr uint32_t kPrivatePointer = 7457; // the four-byte code that the 2005 edition moved A8BC's character to
constexpr char16_t kPrivateCharacter = u'\uE7C7';
constexpr uint32_t kBmpPointers = 39420;         // the first plane's four-byte codes end here,
constexpr uint32_t kOtherPlanesPointer = 189000; // and the other planes' begin here
constexpr uint32_t kLastPointer = kOtherPlanesPointer + kLastCharacter - kFirstPaired;

constexpr bool IsLead(uint8_t byte)
{
    return byte >= kFirstLead && byte <= kLastLead;
}

constexpr bool IsDigitByte(uint8_t byte)
{
    return byte >= kFirstDigit && byte <= kLastDigit;
}

constexpr bool IsTrail(uint8_t byte)
{
    constexpr uint8_t kFirstTrail = 0x40;
    constexpr uint8_t kDelete = 0x7F;
    return byte >= kFirstTrail && byte != kDelete && byte <= kLastLead;
}

constexpr bool IsPrivate(char16_t c)
{
    return c >= u'\uE000' && c <= u'\uF8FF';
}

uint8_t At(ByteView bytes, size_t index)
{
    return static_cast<uint8_t>(bytes[index]);
}

// The character of a four-byte code, or nothing where the code stands for none.
std::optional<uint32_t> FourByteCharacter(ByteView code)
{
    const uint32_t pointer =
        (((At(code, 0) - kFirstLead) * kDigits + At(code, 1) - kFirstDigit) * kThirdBytes + At(code, 2) - kFirstLead) *
            kDigits +
        At(code, 3) - kFirstDigit;
    if (pointer == kPrivatePointer)
        return kPrivateCharacter;
    if ((pointer >= kBmpPointers && pointer < kOtherPlanesPointer) || pointer > kLastPointer)
        return std::nullopt;
    const auto* const range = std::ranges::upper_bound(kGb18030Ranges, pointer, {}, &Gb18030Range::pointer) - 1;
    return range->character + pointer - range->pointer;
}

// Gives the few codes of a run for which code page 936 has a private character what gb18030 has, or answers false where
// the system's text does not have a character for each code, as it must.
bool ReplacePrivateCharacters(Text& decoded, ByteView run)
{
    size_t at = 0; // the character of the code at the byte
    for (size_t i = 0; i < run.size(); ++at)
    {
        if (At(run, i) < kEuroByte)
        {
            ++i;
            continue;
        }
        if (at >= decoded.size())
            return false;
        if (IsPrivate(decoded[at]))
        {
            const uint16_t code = static_cast<uint16_t>(At(run, i) << 8 | At(run, i + 1));
            const auto* const found =
                std::ranges::lower_bound(kGb18030Replacements, code, {}, &Gb18030Replacement::code);
            if (found != std::end(kGb18030Replacements) && found->code == code)
                decoded[at] = found->character;
        }
        i += 2;
    }
    return at == decoded.size();
}

// Decodes a run of codes of one and two bytes in one call to the system. Only a run that has a private character is
// walked code by code.
bool AppendShortCodes(Text& text, ByteView run, StrictDecoder decode)
{
    if (run.empty())
        return true;
    std::optional<Text> decoded = decode(run, kChineseCodePage);
    if (!decoded || (std::ranges::any_of(*decoded, IsPrivate) && !ReplacePrivateCharacters(*decoded, run)))
        return false;
    if (text.empty())
        text = *std::move(decoded);
    else
        text += *decoded;
    return true;
}
} // namespace

std::optional<Text> DecodeGb18030(ByteView bytes, StrictDecoder decode)
{
    Text text;
    size_t runStart = 0; // of the codes of one and two bytes that are not yet decoded
    const auto endRun = [&](size_t end) {
        return AppendShortCodes(text, bytes.substr(runStart, end - runStart), decode);
    };
    for (size_t i = 0; i < bytes.size();)
    {
        const uint8_t byte = At(bytes, i);
        const ByteView code = bytes.substr(i, 4);
        if (byte < kEuroByte)
            ++i;
        else if (IsLead(byte) && code.size() >= 2 && IsTrail(At(code, 1)))
            i += 2;
        else if (byte == kEuroByte)
        {
            if (!endRun(i))
                return std::nullopt;
            text += kEuro;
            runStart = ++i;
        }
        else
        {
            if (!IsLead(byte) || code.size() < 4 || !IsDigitByte(At(code, 1)) || !IsLead(At(code, 2)) ||
                !IsDigitByte(At(code, 3)) || !endRun(i))
                return std::nullopt;
            const std::optional<uint32_t> character = FourByteCharacter(code);
            if (!character)
                return std::nullopt;
            char16_t units[2];
            text.append(units, WriteCodePoint(units, *character));
            runStart = i += 4;
        }
    }
    if (!endRun(bytes.size()))
        return std::nullopt;
    return text;
}
} // namespace QE
