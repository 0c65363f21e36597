#include "thread/ELock.h"

CELock g_EProgressLock;
CELock g_EWindowLock;

bool CELock::Lock(ETextView owner)
{
    m_cs.Lock();
    m_strOwner.Assign(owner);
    ++m_nLock;
    return true;
}

void CELock::Unlock()
{
    if (m_nLock == 0)
        return;
    --m_nLock;
    m_cs.Unlock();
}
