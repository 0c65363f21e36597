#pragma once

#include "core/Processor.h"
#include "system/SlimLock.h"
#include "system/Thread.h"

namespace QE
{
// How a thread waits for another that is seldom more than a piece of work away: it looks again for a while before it
// sleeps. Waking a thread that sleeps costs the waker a call into the kernel and, in a virtual machine, a signal to
// another processor that its host must pass on. On a single processor looking would only keep the other thread from
// running, so there it sleeps at once.
class SpinThenSleep
{
public:
    SpinThenSleep() = default;
    SpinThenSleep(const SpinThenSleep&) = delete;
    SpinThenSleep& operator=(const SpinThenSleep&) = delete;

    // Waits, holding the lock, until ready() holds.
    void Wait(std::unique_lock<SlimLock>& lock, const auto& ready)
    {
        static const int looks = Thread::hardware_concurrency() > 1 ? kLooks : 0;
        for (int look = 0; look < looks && !ready(); ++look)
        {
            lock.unlock();
            for (int pause = 0; pause < kPausesPerLook; ++pause)
                CpuPause();
            lock.lock();
        }
        while (!ready())
        {
            ++m_sleepers;
            m_condition.Sleep(lock);
            --m_sleepers;
        }
    }

    // Called with the lock held, so that a waiter is either seen asleep or yet to look at what changed.
    void WakeOne()
    {
        if (m_sleepers != 0)
            m_condition.WakeOne();
    }

private:
    // About 300 microseconds in all where a pause takes some 30 nanoseconds, as on recent processors: more than the
    // other thread takes for a piece.
    static constexpr int kLooks = 300;
    static constexpr int kPausesPerLook = 32;

    SlimCondition m_condition;
    int m_sleepers = 0;
};
} // namespace QE
