#include "parse/xlsx/Crc32.h"

#include "core/Processor.h"

#include <zlib.h>

namespace QE
{
namespace
{
uint32_t ZlibCrc32(uint32_t crc, ByteView bytes)
{
    return static_cast<uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

#ifdef QE_X86
// The checksum is the remainder of the bytes, read as a polynomial over bits, by this one of degree 32. It takes the
// bits of each byte lowest first, so that the constants below are reflected.
constexpr uint64_t kPolynomial = 0x1'04C1'1DB7;

constexpr uint64_t Reflected(uint64_t bits, unsigned width)
{
    uint64_t reflected = 0;
    for (unsigned i = 0; i < width; ++i)
        reflected |= ((bits >> i) & 1) << (width - 1 - i);
    return reflected;
}

// x^n modulo the polynomial.
constexpr uint64_t PowerOfX(unsigned n)
{
    uint64_t remainder = 1;
    for (unsigned i = 0; i < n; ++i)
    {
        remainder <<= 1;
        if (remainder >> 32)
            remainder ^= kPolynomial;
    }
    return remainder;
}

// x^64 divided by the polynomial, the remainder dropped: long division, a power of x at a time.
constexpr uint64_t QuotientOfX64()
{
    uint64_t quotient = 0;
    uint64_t rest = 0;
    for (int power = 64; power >= 0; --power)
    {
        rest = rest << 1 | (power == 64 ? 1 : 0);
        quotient <<= 1;
        if (rest >> 32)
        {
            rest ^= kPolynomial;
            quotient |= 1;
        }
    }
    return quotient;
}

// What multiplying by x^n modulo the polynomial takes, in the form that carry-less products of reflected halves of
// 128 bits want: one bit higher, for such a product comes out one bit low.
constexpr long long Fold(unsigned n)
{
    return static_cast<long long>(Reflected(PowerOfX(n), 32) << 1);
}

constexpr unsigned kLane = 128; // bits in a register
constexpr unsigned kFourLanes = 4 * kLane;
constexpr long long kQuotient = static_cast<long long>(Reflected(QuotientOfX64(), 33));
constexpr long long kReflectedPolynomial = static_cast<long long>(Reflected(kPolynomial, 33));
constexpr size_t kLaneBytes = kLane / 8;
constexpr size_t kFourLanesBytes = kFourLanes / 8;

QE_USES_FEATURES("sse2,pclmul") inline __m128i Load(const char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The lower half of the lane times the constant's lower half, plus its upper half times the constant's upper half.
QE_USES_FEATURES("sse2,pclmul") inline __m128i Folded(__m128i lane, __m128i by)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(lane, by, 0x00), _mm_clmulepi64_si128(lane, by, 0x11));
}

// Folds the bytes into four lanes 64 bytes at a time, those into one lane and any 16 bytes left into it, and then
// reduces its 128 bits to the 32 of the checksum: to 64 by folding and to 32 by Barrett's method. Takes and gives the
// checksum inverted, as zlib keeps it inside. The size is a multiple of 16, and 64 at least.
QE_USES_FEATURES("sse2,pclmul") uint32_t FoldedCrc32(uint32_t crc, const char* bytes, size_t size)
{
    const __m128i byFourLanes = _mm_set_epi64x(Fold(kFourLanes - 32), Fold(kFourLanes + 32));
    const __m128i byOneLane = _mm_set_epi64x(Fold(kLane - 32), Fold(kLane + 32));
    const __m128i lowWords = _mm_setr_epi32(-1, 0, -1, 0);

    // Four lanes in four registers, for each product takes several cycles and the four overlap.
    __m128i lane0 = _mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i lane1 = Load(bytes + kLaneBytes);
    __m128i lane2 = Load(bytes + 2 * kLaneBytes);
    __m128i lane3 = Load(bytes + 3 * kLaneBytes);
    size_t at = kFourLanesBytes;
    for (; at + kFourLanesBytes <= size; at += kFourLanesBytes)
    {
        lane0 = _mm_xor_si128(Folded(lane0, byFourLanes), Load(bytes + at));
        lane1 = _mm_xor_si128(Folded(lane1, byFourLanes), Load(bytes + at + kLaneBytes));
        lane2 = _mm_xor_si128(Folded(lane2, byFourLanes), Load(bytes + at + 2 * kLaneBytes));
        lane3 = _mm_xor_si128(Folded(lane3, byFourLanes), Load(bytes + at + 3 * kLaneBytes));
    }

    __m128i lane = _mm_xor_si128(Folded(lane0, byOneLane), lane1);
    lane = _mm_xor_si128(Folded(lane, byOneLane), lane2);
    lane = _mm_xor_si128(Folded(lane, byOneLane), lane3);
    for (; at < size; at += kLaneBytes)
        lane = _mm_xor_si128(Folded(lane, byOneLane), Load(bytes + at));

    lane = _mm_xor_si128(_mm_srli_si128(lane, 8), _mm_clmulepi64_si128(lane, byOneLane, 0x10));
    lane = _mm_xor_si128(_mm_srli_si128(lane, 4),
                         _mm_clmulepi64_si128(_mm_and_si128(lane, lowWords), _mm_set_epi64x(0, Fold(64)), 0x00));

    const __m128i barrett = _mm_set_epi64x(kQuotient, kReflectedPolynomial);
    __m128i multiple = _mm_clmulepi64_si128(_mm_and_si128(lane, lowWords), barrett, 0x10);
    multiple = _mm_clmulepi64_si128(_mm_and_si128(multiple, lowWords), barrett, 0x00);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(_mm_xor_si128(lane, multiple), 4)));
}
#endif
} // namespace

uint32_t Crc32(uint32_t crc, ByteView bytes)
{
#ifdef QE_X86
    if (bytes.size() >= kFourLanesBytes && HasCarrylessMultiply())
    {
        const size_t folded = bytes.size() & ~(kLaneBytes - 1);
        crc = ~FoldedCrc32(~crc, bytes.data(), folded);
        bytes.remove_prefix(folded);
    }
#endif
    return ZlibCrc32(crc, bytes);
}
} // namespace QE
