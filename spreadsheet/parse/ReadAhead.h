#pragma once

#include "core/Bytes.h"
#include "core/Processor.h"
#include "parse/SpinThenSleep.h"
#include "parse/WorkBetweenPieces.h"
#include "system/SlimLock.h"
#include "system/Thread.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>

namespace QE
{
// Runs a source of bytes on a thread of its own, a few pieces ahead of its reader, so that making the bytes overlaps
// with what the reader does with them. The ring of pieces, and one where the source makes each, are all the memory it
// takes.
class ReadAhead
{
public:
    static constexpr size_t kPieceSize = 128 * 1024;
    static constexpr size_t kPieces = 4;
    // Room before each piece, where a reader may join what it kept of the piece before to this one.
    static constexpr size_t kRoomBefore = 4096;

    // The ring and the thread, which tests vary.
    struct Setup
    {
        size_t pieces = kPieces; // 2 at least, for a reader keeps the piece handed out while it waits for the next
        size_t pieceSize = kPieceSize;
        // Throws std::system_error when there is no room for another thread, as in a host short of address space.
        Thread (*startThread)(ReadAhead& ahead) = StartThread;
    };

    // The source answers how much it put into what it is given, and 0 at the end. It is called on the thread alone.
    // Throws std::system_error when the thread cannot be started.
    explicit ReadAhead(std::function<size_t(std::span<char>)> source, const Setup& setup);
    explicit ReadAhead(std::function<size_t(std::span<char>)> source) : ReadAhead(std::move(source), Setup{}) {}
    // Stops the source after the piece it is on.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Fills the buffer, short only at the end, and answers 0 past it. What the source throws is thrown by the call
    // that reaches it, and by every call after.
    size_t Read(std::span<char> buffer);

    // Hands out what is left of the next piece with `kept` copied just before it, good until the next call; this
    // spares copying the piece itself. `kept` may lie in the piece handed out before, and must fit in kRoomBefore.
    // Empty at the end, when `kept` stays good. Throws as Read does.
    std::span<char> NextJoinedTo(ByteView kept);

    // Gives work to do between pieces, for whichever thread is ahead; see WorkBetweenPieces.
    void BetweenPieces(std::function<void()> work);

private:
    struct Piece
    {
        char* bytes; // kRoomBefore, then the source's, in the ring's memory
        size_t size;
    };

    std::unique_ptr<Piece[]> NewRing() const;
    static Thread StartThread(ReadAhead& ahead)
    {
        return Thread([&ahead]() noexcept { ahead.Fill(); });
    }

    void Fill() noexcept;
    Piece* NextPiece(size_t ahead);
    void Release();

    std::function<size_t(std::span<char>)> m_source;
    const size_t m_pieces;
    const size_t m_pieceSize;
    std::unique_ptr<char[]> m_made; // where the source makes a piece, which stays in the thread's cache while made
    StreamedBytes m_ringBytes;      // each piece is copied there with streaming stores
    std::unique_ptr<Piece[]> m_ring;
    size_t m_readFrom = 0;    // in the piece being read, which is the reader's alone
    bool m_handedOut = false; // the piece being read was handed out whole, and is kept until the next call

    SlimLock m_lock;
    SpinThenSleep m_filledOne; // or the source is done
    SpinThenSleep m_freedHalf; // or the reader is gone
    size_t m_filled = 0;       // pieces, counted from the start
    size_t m_read = 0;
    bool m_sourceDone = false;
    bool m_stopping = false;
    std::exception_ptr m_fault;
    WorkBetweenPieces m_betweenPieces;
    Thread m_thread; // last, for it starts on what comes before
};
} // namespace QE
