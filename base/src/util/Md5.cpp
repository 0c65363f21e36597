#include "util/Md5.h"

#include <bit>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little, "words are copied from and to bytes as they lie in memory");

namespace
{
constexpr size_t kBlockSize = 64;
constexpr size_t kStepsPerRound = 16;

// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Step i of a round reads the word (first + stride * i) mod 16.
struct WordOrder
{
    size_t first;
    size_t stride;
};
constexpr std::array<WordOrder, 4> kWordOrders = {{{0, 1}, {1, 5}, {5, 3}, {0, 7}}};

uint32_t Mix(size_t round, uint32_t b, uint32_t c, uint32_t d)
{
    switch (round)
    {
    case 0:
        return (b & c) | (~b & d);
    case 1:
        return (b & d) | (c & ~d);
    case 2:
        return b ^ c ^ d;
    default:
        return c ^ (b | ~d);
    }
}

// The text, a one bit, zeros, and the count of bits at the end of the last block.
std::vector<uint8_t> Padded(ETextView text)
{
    const uint64_t bitCount = uint64_t{text.size()} * 8;
    std::vector<uint8_t> bytes(((text.size() + sizeof bitCount) / kBlockSize + 1) * kBlockSize);
    std::memcpy(bytes.data(), text.data(), text.size());
    bytes[text.size()] = 0x80;
    std::memcpy(&bytes[bytes.size() - sizeof bitCount], &bitCount, sizeof bitCount);
    return bytes;
}
} // namespace

void EMd5Transform(std::array<uint32_t, 4>& state, std::span<const uint8_t, 64> block)
{
    std::array<uint32_t, kStepsPerRound> words{};
    std::memcpy(words.data(), block.data(), block.size());

    auto [a, b, c, d] = state;
    for (size_t step = 0; step < kSines.size(); ++step)
    {
        const size_t round = step / kStepsPerRound;
        const uint32_t word = words[(kWordOrders[round].first + kWordOrders[round].stride * step) % words.size()];
        const uint32_t next = b + std::rotl(a + Mix(round, b, c, d) + kSines[step] + word, kRotations[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

CEString EMd5Hex(ETextView text)
{
    text = text.substr(0, text.find('\0'));
    if (text.empty())
        return {};

    std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::vector<uint8_t> bytes = Padded(text);
    for (size_t at = 0; at < bytes.size(); at += kBlockSize)
        EMd5Transform(state, std::span(bytes).subspan(at).first<kBlockSize>());

    CEString hex;
    for (const uint8_t value : std::bit_cast<std::array<uint8_t, sizeof state>>(state))
        hex += CEString(value, 16, 2);
    return hex;
}
