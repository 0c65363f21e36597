#include "parse/ReadAhead.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define QE_STREAMING_STORES 1
#endif

namespace QE
{
namespace
{
size_t Stride(size_t pieceSize)
{
    const size_t size = ReadAhead::kRoomBefore + pieceSize;
    return (size + ReadAhead::kPieceAlignment - 1) / ReadAhead::kPieceAlignment * ReadAhead::kPieceAlignment;
}

#ifdef QE_STREAMING_STORES
bool HasSse2()
{
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (edx & bit_SSE2) != 0;
    }();
    return has;
}

// A 32-bit thread's stack may be aligned to only 4 bytes, less than the registers that may be spilled to it need.
[[gnu::target("sse2")]] [[gnu::force_align_arg_pointer]] void StreamedSse2(char* to, const char* from, size_t size)
{
    constexpr size_t kRegister = sizeof(__m128i);
    size_t at = 0;
    for (; at + kRegister <= size; at += kRegister)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
    std::memcpy(to + at, from + at, size - at);
    _mm_sfence();
}
#endif

// Copies bytes that another processor is to read past this one's caches, straight to memory, where they go to an
// address that is aligned for it: the stores fault on one that is not.
// Written in place, each line of a piece would first be fetched back from the cache of the reader, which read it the
// last time round the ring: under a busy host that made unpacking half as slow again.
void Streamed(char* to, const char* from, size_t size)
{
#ifdef QE_STREAMING_STORES
    if (reinterpret_cast<uintptr_t>(to) % sizeof(__m128i) == 0 && HasSse2())
        return StreamedSse2(to, from, size);
#endif
    std::memcpy(to, from, size);
}
} // namespace

// Each piece takes its room before it and its bytes, rounded up so that the next one is aligned too.
ReadAhead::ReadAhead(std::function<size_t(std::span<char>)> source, const Setup& setup)
    : m_source(std::move(source)), m_pieces(setup.pieces), m_pieceSize(setup.pieceSize),
      m_made(std::make_unique_for_overwrite<char[]>(m_pieceSize)),
      m_ringBytes(NewRingBytes(m_pieces * Stride(m_pieceSize))), m_ring(std::make_unique<Piece[]>(m_pieces)),
      m_thread(setup.startThread(*this))
{
    static_assert(kRoomBefore % kPieceAlignment == 0);
    for (size_t i = 0; i < m_pieces; ++i)
        m_ring[i].bytes = m_ringBytes.get() + i * Stride(m_pieceSize);
}

auto ReadAhead::NewRingBytes(size_t size) -> std::unique_ptr<char[], AlignedDelete>
{
    return std::unique_ptr<char[], AlignedDelete>(
        static_cast<char*>(::operator new[](size, std::align_val_t{kPieceAlignment})));
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
        m_freedHalf.WakeOne();
    }
    m_thread.join();
}

size_t ReadAhead::Read(std::span<char> buffer)
{
    if (std::exchange(m_handedOut, false))
        Release();
    size_t size = 0;
    while (size < buffer.size())
    {
        const Piece* piece = NextPiece(0);
        if (!piece)
            break;
        const size_t part = std::min(piece->size - m_readFrom, buffer.size() - size);
        std::memcpy(buffer.data() + size, piece->bytes + kRoomBefore + m_readFrom, part);
        size += part;
        m_readFrom += part;
        if (m_readFrom == piece->size)
            Release();
    }
    return size;
}

// The piece handed out before is released only once `kept` is copied out of it.
std::span<char> ReadAhead::NextJoinedTo(ByteView kept)
{
    const size_t ahead = m_handedOut ? 1 : 0;
    Piece* const piece = NextPiece(ahead);
    if (!piece)
        return {};
    const size_t from = ahead ? 0 : m_readFrom;
    char* const start = piece->bytes + kRoomBefore + from - kept.size();
    std::copy(kept.begin(), kept.end(), start);
    if (m_handedOut)
        Release();
    m_handedOut = true;
    return {start, kept.size() + piece->size - from};
}

void ReadAhead::BetweenPieces(std::function<void()> work)
{
    const std::lock_guard lock(m_lock);
    m_betweenPieces = std::move(work);
}

// An exception must not leave the thread: 32-bit GCC cannot unwind through the system's frame that started it.
void ReadAhead::Fill() noexcept
{
    std::unique_lock lock(m_lock);
    try
    {
        for (;;)
        {
            m_freedHalf.Wait(lock, [this] { return m_stopping || m_filled - m_read < m_pieces; });
            if (m_stopping)
                return;
            Piece& piece = m_ring[m_filled % m_pieces];
            lock.unlock();
            piece.size = m_source({m_made.get(), m_pieceSize});
            Streamed(piece.bytes + kRoomBefore, m_made.get(), piece.size);
            lock.lock();
            if (piece.size == 0)
                break;
            ++m_filled;
            m_workDue = m_betweenPieces != nullptr;
            m_filledOne.WakeOne();
            if (!m_readerWaits)
                DoDueWork(lock);
        }
    }
    catch (...)
    {
        if (!lock.owns_lock())
            lock.lock();
        m_fault = std::current_exception();
    }
    m_sourceDone = true;
    m_filledOne.WakeOne();
}

// The piece that many after the one being read; null past the end.
ReadAhead::Piece* ReadAhead::NextPiece(size_t ahead)
{
    std::unique_lock lock(m_lock);
    const auto ready = [&] { return m_filled > m_read + ahead || m_sourceDone; };
    if (!ready())
    {
        DoDueWork(lock);
        m_readerWaits = true;
        m_filledOne.Wait(lock, ready);
        m_readerWaits = false;
    }
    if (m_filled > m_read + ahead)
        return &m_ring[(m_read + ahead) % m_pieces];
    if (m_fault)
        std::rethrow_exception(m_fault);
    return nullptr;
}

// The work is left to a reader that waits for pieces, and otherwise done as each is made: the thread that is ahead
// takes it. Called with the lock held, which it lets go while it works.
void ReadAhead::DoDueWork(std::unique_lock<SlimLock>& lock)
{
    if (!m_workDue || m_working)
        return;
    m_workDue = false;
    m_working = true;
    lock.unlock();
    m_betweenPieces();
    lock.lock();
    m_working = false;
}

// The source is woken once half the ring is free, not for each piece: a wake costs a switch of threads.
void ReadAhead::Release()
{
    {
        const std::lock_guard lock(m_lock);
        ++m_read;
        if (m_filled - m_read == m_pieces / 2)
            m_freedHalf.WakeOne();
    }
    m_readFrom = 0;
}
} // namespace QE
