#include "parse/xlsx/Base64.h"

#include "core/Text.h"

#include <array>

namespace QE
{
namespace
{
constexpr uint8_t kNoDigit = 0xFF;
constexpr uint8_t kPad = 0xFE;

constexpr auto kDigits = [] {
    std::array<uint8_t, 256> digits{};
    digits.fill(kNoDigit);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint8_t value = 0; value < 64; ++value)
        digits[static_cast<uint8_t>(kAlphabet[value])] = value;
    digits['='] = kPad;
    return digits;
}();
} // namespace

std::optional<Bytes> DecodeBase64(ByteView text)
{
    constexpr int kBitsPerDigit = 6;
    constexpr int kDigitsPerGroup = 4;

    Bytes bytes;
    bytes.reserve(text.size() / kDigitsPerGroup * 3);
    uint32_t bits = 0;
    int digits = 0;
    int pads = 0;
    for (const char c : text)
    {
        if (IsBlank(static_cast<uint8_t>(c)))
            continue;
        const uint8_t digit = kDigits[static_cast<uint8_t>(c)];
        if (digit == kNoDigit || (pads > 0 && digit != kPad))
            return std::nullopt;
        pads += digit == kPad;
        bits = bits << kBitsPerDigit | (digit == kPad ? 0 : digit);
        if (++digits < kDigitsPerGroup)
            continue;
        for (int shift = 16; shift >= 8 * pads; shift -= 8)
            bytes += static_cast<char>(bits >> shift);
        bits = 0;
        digits = 0;
    }
    if (digits != 0 || pads > 2)
        return std::nullopt;
    return bytes;
}
} // namespace QE
