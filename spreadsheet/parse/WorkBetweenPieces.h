#pragma once

#include "system/SlimLock.h"

#include <functional>
#include <utility>

namespace QE
{
// Work between the pieces that one thread makes and another reads, such as making ready memory that the reader will
// need, done by whichever thread is ahead: the maker after each piece, unless the reader waits for pieces, when the
// reader does it before it waits. It runs on one thread at a time, and not always once for each piece. Every call is
// made with the lock of the pieces held, which the work runs without.
class WorkBetweenPieces
{
public:
    // Given once; it must not throw.
    void Set(std::function<void()> work) { m_work = std::move(work); }

    // Called by the maker once a piece is made.
    void PieceMade(std::unique_lock<SlimLock>& lock)
    {
        m_due = m_work != nullptr;
        if (!m_readerWaits)
            Run(lock);
    }

    // Called by the reader before it waits for a piece, and once it has stopped waiting.
    void ReaderWaits(std::unique_lock<SlimLock>& lock)
    {
        Run(lock);
        m_readerWaits = true;
    }
    void ReaderGoesOn() { m_readerWaits = false; }

private:
    void Run(std::unique_lock<SlimLock>& lock)
    {
        if (!m_due || m_running)
            return;
        m_due = false;
        m_running = true;
        lock.unlock();
        m_work();
        lock.lock();
        m_running = false;
    }

    std::function<void()> m_work;
    bool m_due = false; // a piece was made since the work last began
    bool m_running = false;
    bool m_readerWaits = false;
};
} // namespace QE
