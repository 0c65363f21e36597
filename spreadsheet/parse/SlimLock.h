#pragma once

#include <mutex>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <condition_variable>
#endif

namespace QE
{
// A lock and a condition variable for threads that hand work to each other hundreds of times a second. On Windows
// they are the system's slim ones: under Wine these wait and wake within the process, where the pthreads layer under
// std::mutex asks Wine's server for most waits and wakes, round trips that took an eighth of the time of reading a
// large sheet.
#ifdef _WIN32
class SlimLock
{
public:
    SlimLock() = default;
    SlimLock(const SlimLock&) = delete;
    SlimLock& operator=(const SlimLock&) = delete;

    void lock() { AcquireSRWLockExclusive(&m_lock); }
    void unlock() { ReleaseSRWLockExclusive(&m_lock); }

private:
    friend class SlimCondition;

    SRWLOCK m_lock = SRWLOCK_INIT;
};
#else
using SlimLock = std::mutex;
#endif

// A waiter looks again for a while before it sleeps: the other thread is seldom more than a piece of work away, and
// waking a thread that sleeps costs the waker a call into the kernel and, in a virtual machine, a signal to another
// processor that its host must pass on. On a single processor looking would only keep the other thread from running.
class SlimCondition
{
public:
    SlimCondition() = default;
    SlimCondition(const SlimCondition&) = delete;
    SlimCondition& operator=(const SlimCondition&) = delete;

    // Waits, holding the lock, until ready() holds.
    void Wait(std::unique_lock<SlimLock>& lock, const auto& ready)
    {
        static const int looks = std::thread::hardware_concurrency() > 1 ? kLooks : 0;
        for (int look = 0; look < looks && !ready(); ++look)
        {
            lock.unlock();
            for (int pause = 0; pause < kPausesPerLook; ++pause)
                Pause();
            lock.lock();
        }
        while (!ready())
        {
            ++m_sleepers;
            Sleep(lock);
            --m_sleepers;
        }
    }

    // Called with the lock held, so that a waiter is either seen asleep or yet to look at what changed.
    void WakeOne()
    {
        if (m_sleepers != 0)
            Wake();
    }

private:
    // About 300 microseconds in all where a pause takes some 30 nanoseconds, as on recent processors: more than the
    // other thread takes for a piece.
    static constexpr int kLooks = 300;
    static constexpr int kPausesPerLook = 32;

    static void Pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

#ifdef _WIN32
    void Sleep(std::unique_lock<SlimLock>& lock)
    {
        SleepConditionVariableSRW(&m_condition, &lock.mutex()->m_lock, INFINITE, 0);
    }
    void Wake()
    {
        WakeConditionVariable(&m_condition);
    }

    CONDITION_VARIABLE m_condition = CONDITION_VARIABLE_INIT;
#else
    void Sleep(std::unique_lock<SlimLock>& lock)
    {
        m_condition.wait(lock);
    }
    void Wake()
    {
        m_condition.notify_one();
    }

    std::condition_variable m_condition;
#endif
    int m_sleepers = 0;
};
} // namespace QE
