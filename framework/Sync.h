#pragma once

#include "UniqueHandle.h"

// Both locks are recursive. Hold them through CSingleLock.

class CCriticalSection
{
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }

    bool Lock()
    {
        EnterCriticalSection(&m_section);
        return true;
    }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section{};
};

// With a name, the mutex is shared by all processes of the session.
class CMutex
{
public:
    explicit CMutex(bool initiallyOwned = false, const char* name = nullptr)
        : m_mutex(CreateMutexA(nullptr, initiallyOwned, name))
    {
    }

    // False when the time ran out. A mutex whose owner died counts as taken.
    bool Lock(DWORD timeoutMs = INFINITE)
    {
        const DWORD outcome = WaitForSingleObject(m_mutex.Get(), timeoutMs);
        return outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
    }
    void Unlock() { ReleaseMutex(m_mutex.Get()); }

private:
    UniqueKernelHandle m_mutex;
};

// Holds a lock until the end of the scope. Further arguments go to its Lock: CSingleLock lock(m_mutex, kWaitMs);
template <class Lockable>
class [[nodiscard]] CSingleLock
{
public:
    template <class... Arguments>
    explicit CSingleLock(Lockable& lockable, Arguments... arguments)
        : m_lockable(lockable), m_locked(lockable.Lock(arguments...))
    {
    }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock()
    {
        if (m_locked)
            m_lockable.Unlock();
    }

    [[nodiscard]] bool IsLocked() const { return m_locked; }

private:
    Lockable& m_lockable;
    bool m_locked;
};
