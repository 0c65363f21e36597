#pragma once

#include "Sync.h"
#include "util/EString.h"

// A recursive lock that knows how often it is held and which operation took it last.
//
//     CSingleLock lock(g_EProgressLock, "EProgressSet");
class CELock
{
public:
    bool Lock(ETextView owner = {});
    // Does nothing while the lock is not held.
    void Unlock();

    [[nodiscard]] int GetDepth() const { return m_nLock; }
    [[nodiscard]] const CEString& GetOwner() const { return m_strOwner; }

private:
    int m_nLock = 0;
    CCriticalSection m_cs;
    CEString m_strOwner;
};

extern CELock g_EProgressLock; // guards the progress window
extern CELock g_EWindowLock;   // guards the registry of open windows
