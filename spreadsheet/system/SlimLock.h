#pragma once

#include <mutex>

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
// large sheet. Elsewhere, as in the native builds of the parsers, they are the standard library's.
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

class SlimCondition
{
public:
    SlimCondition() = default;
    SlimCondition(const SlimCondition&) = delete;
    SlimCondition& operator=(const SlimCondition&) = delete;

    // Lets go of the lock while it sleeps; it may wake without a call to WakeOne.
    void Sleep(std::unique_lock<SlimLock>& lock)
    {
        SleepConditionVariableSRW(&m_condition, &lock.mutex()->m_lock, INFINITE, 0);
    }
    void WakeOne() { WakeConditionVariable(&m_condition); }

private:
    CONDITION_VARIABLE m_condition = CONDITION_VARIABLE_INIT;
};
#else
using SlimLock = std::mutex;

class SlimCondition
{
public:
    void Sleep(std::unique_lock<SlimLock>& lock) { m_condition.wait(lock); }
    void WakeOne() { m_condition.notify_one(); }

private:
    std::condition_variable m_condition;
};
#endif
} // namespace QE
