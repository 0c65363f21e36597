// What the processor offers beyond the plain instruction set, probed in one place, and the code built on it. A fast
// path asks one of these in its one check, and keeps the plain code beside it as its fallback.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#if defined(__x86_64__) || defined(__i386__)
#define QE_X86 1
#include <immintrin.h>
#endif

// For a function that uses the named features, and is called only once a check has found them. A 32-bit thread's
// stack may be aligned to only 4 bytes, less than the vector registers that such a function spills to it need.
#define QE_USES_FEATURES(features) [[gnu::target(features)]] [[gnu::force_align_arg_pointer]]

namespace QE
{
[[nodiscard]] bool HasSse2();
[[nodiscard]] bool HasCarrylessMultiply();

// Tells the processor that this thread is looking again at what another thread is to change, which lets a second
// thread of the same core run.
inline void CpuPause()
{
#ifdef QE_X86
    __builtin_ia32_pause();
#endif
}

// What the streaming stores of StreamedCopy need of where they write.
inline constexpr size_t kStreamedAlignment = 16;

struct StreamedDelete
{
    void operator()(char* bytes) const { ::operator delete[](bytes, std::align_val_t{kStreamedAlignment}); }
};

// Memory aligned for the streaming stores. A 32-bit C runtime's malloc promises only 8 bytes, and the compiler's new
// of an aligned type asks for more only beyond 16, so the alignment is asked for.
using StreamedBytes = std::unique_ptr<char[], StreamedDelete>;
StreamedBytes NewStreamedBytes(size_t size);

// Copies bytes that another processor is to read past this one's caches, straight to memory, where the target is
// aligned to kStreamedAlignment; elsewhere it copies them plainly. Written in place, each line would first be fetched
// back from the cache of the processor that read it last: when the thread that unpacks a large sheet wrote its ring of
// pieces so, it ran half as slow again under a busy host.
void StreamedCopy(char* to, const char* from, size_t size);
} // namespace QE
