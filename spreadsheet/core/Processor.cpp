/*
 * Asks the processor once which features it has, and copies memory with stores that bypass the
 * caches where it can. On processors other than x86 both features stay false and the copy is a
 * plain memcpy.
 */
#include "core/Processor.h"

#include <cstdint>
#include <cstring>

#ifdef QE_X86
#include <cpuid.h>
#endif

namespace QE
{
namespace
{
struct Features
{
    bool sse2 = false;
    bool carrylessMultiply = false;
};

const Features& ProbedFeatures()
{
    static const Features features = [] {
        Features found;
#ifdef QE_X86
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid(1, &eax, &ebx, &ecx, &edx))
            found = {(edx & bit_SSE2) != 0, (ecx & bit_PCLMUL) != 0};
#endif
        return found;
    }();
    return features;
}

#ifdef QE_X86
// The target must be aligned to 16 bytes, or the streaming store faults; the source need not be.
// Of 40 bytes, 32 are streamed and the last 8 copied plainly.
QE_USES_FEATURES("sse2") void StreamedSse2(char* to, const char* from, size_t size)
{
    constexpr size_t kRegister = sizeof(__m128i);
    static_assert(kRegister == kStreamedAlignment);
    size_t at = 0;
    for (; at + kRegister <= size; at += kRegister)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
    std::memcpy(to + at, from + at, size - at);
    // Streaming stores are weakly ordered. The fence makes them visible before any later store,
    // such as a flag that hands the bytes to another thread.
    _mm_sfence();
}
#endif
} // namespace

bool HasSse2()
{
    return ProbedFeatures().sse2;
}

bool HasCarrylessMultiply()
{
    return ProbedFeatures().carrylessMultiply;
}

StreamedBytes NewStreamedBytes(size_t size)
{
    return StreamedBytes(static_cast<char*>(::operator new[](size, std::align_val_t{kStreamedAlignment})));
}

void StreamedCopy(char* to, const char* from, size_t size)
{
#ifdef QE_X86
    if (reinterpret_cast<uintptr_t>(to) % kStreamedAlignment == 0 && HasSse2())
        return StreamedSse2(to, from, size);
#endif
    std::memcpy(to, from, size);
}
} // namespace QE
