#include "parse/ReadAhead.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace QE
{
namespace
{
size_t Stride(size_t pieceSize)
{
    const size_t size = ReadAhead::kRoomBefore + pieceSize;
    return (size + kStreamedAlignment - 1) / kStreamedAlignment * kStreamedAlignment;
}
} // namespace

// Each piece takes its room before it and its bytes, rounded up so that the next one is aligned too. The ring is
// whole before the thread starts.
ReadAhead::ReadAhead(std::function<size_t(std::span<char>)> source, const Setup& setup)
    : m_source(std::move(source)), m_pieces(setup.pieces), m_pieceSize(setup.pieceSize),
      m_made(std::make_unique_for_overwrite<char[]>(m_pieceSize)),
      m_ringBytes(NewStreamedBytes(m_pieces * Stride(m_pieceSize))), m_ring(NewRing()),
      m_thread(setup.startThread(*this))
{
}

std::unique_ptr<ReadAhead::Piece[]> ReadAhead::NewRing() const
{
    static_assert(kRoomBefore % kStreamedAlignment == 0);
    auto ring = std::make_unique<Piece[]>(m_pieces);
    for (size_t i = 0; i < m_pieces; ++i)
        ring[i].bytes = m_ringBytes.get() + i * Stride(m_pieceSize);
    return ring;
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
    m_betweenPieces.Set(std::move(work));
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
            StreamedCopy(piece.bytes + kRoomBefore, m_made.get(), piece.size);
            lock.lock();
            if (piece.size == 0)
                break;
            ++m_filled;
            m_filledOne.WakeOne();
            m_betweenPieces.PieceMade(lock);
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
        m_betweenPieces.ReaderWaits(lock);
        m_filledOne.Wait(lock, ready);
        m_betweenPieces.ReaderGoesOn();
    }
    if (m_filled > m_read + ahead)
        return &m_ring[(m_read + ahead) % m_pieces];
    if (m_fault)
        std::rethrow_exception(m_fault);
    return nullptr;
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
