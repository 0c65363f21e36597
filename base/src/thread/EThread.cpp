#include "thread/EThread.h"

#include "thread/Timing.h"
#include "util/QuarnLog.h"

#include <process.h>

namespace
{
constexpr DWORD kJoinWaitMs = 100;
constexpr DWORD kJoinPauseMs = 10;
constexpr int kPassesPerReport = 100;
} // namespace

CEThread::~CEThread()
{
    if (m_created)
    {
        ELogPrint("##### ERROR: calling  CEThread::Close() SelfDel=%d, Create=%d, Close=%d", m_selfDelete, m_created,
                  m_closed);
    }
}

bool CEThread::Start(bool selfDelete)
{
    if (m_thread)
        return false;
    // Suspended, because a thread that deletes its object could otherwise be done before the handle is stored.
    m_thread.Reset(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadMain, this, CREATE_SUSPENDED, &m_threadId)));
    if (!m_thread)
        return false;
    m_selfDelete = selfDelete;
    m_created = true;
    m_closed = false;
    ResumeThread(m_thread.Get());
    return true;
}

unsigned __stdcall CEThread::ThreadMain(void* thread)
{
    auto* self = static_cast<CEThread*>(thread);
    const int result = self->Run();
    if (self->m_selfDelete)
    {
        self->Close();
        delete self;
    }
    return static_cast<unsigned>(result);
}

void CEThread::Close()
{
    m_closed = true;
    m_created = false;
}

int CEThread::Join()
{
    for (int pass = 1; m_thread && WaitForSingleObject(m_thread.Get(), kJoinWaitMs) == WAIT_TIMEOUT; ++pass)
    {
        if (!AskToQuit(pass))
            break;
        Sleep(kJoinPauseMs);
        EPumpMessages();
    }
    m_thread.Reset();
    m_threadId = 0;
    return 0;
}

// False when there is no point in waiting any longer.
bool CEThread::AskToQuit(int pass)
{
    PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    DWORD exitCode = 0;
    if (!GetExitCodeThread(m_thread.Get(), &exitCode))
    {
        ELOG_ERROR("CEThread::Join", "GetExitCodeThread LastError = %d", static_cast<int>(GetLastError()));
        return false;
    }
    if (exitCode == STILL_ACTIVE && pass % kPassesPerReport == 0)
    {
        ELOG_INFO("CEThread::Join", "THREAD JOIN[0][%-20s]--> THREAD:0x%08X, ID:0x%08X, CLOSE:%d, RET:0x%X, EXIT:0x%X",
                  m_name.c_str(), static_cast<unsigned>(HandleToULong(m_thread.Get())), m_threadId, m_closed,
                  static_cast<unsigned>(WAIT_TIMEOUT), static_cast<unsigned>(exitCode));
    }
    return exitCode == STILL_ACTIVE;
}
