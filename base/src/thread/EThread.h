#pragma once

#include "UniqueHandle.h"
#include "util/EString.h"

#include <windows.h>

// Base of an object that may own a worker thread. The owner of a started one calls Stop, Join and Close before it
// destroys the object.
class CEThread
{
public:
    CEThread(const CEThread&) = delete;
    CEThread& operator=(const CEThread&) = delete;
    // Logs an error when a started thread was never closed.
    virtual ~CEThread();

    // Runs Run on a new thread. False when one has been started and not joined, or when the system refuses.
    // With `selfDelete` the thread closes and deletes the object after Run, so the caller must not touch it again.
    bool Start(bool selfDelete = false);

    virtual void Close();
    // Waits for the thread to end, posting it WM_QUIT and handling the caller's messages meanwhile. Returns 0.
    virtual int Join();
    // Asks Run to return.
    virtual void Stop() = 0;
    virtual int Run() = 0;

protected:
    explicit CEThread(ETextView name = {}) : m_name(name) {}

    [[nodiscard]] bool IsClosed() const { return m_closed; }

private:
    static unsigned __stdcall ThreadMain(void* thread);
    bool AskToQuit(int pass);

    UniqueKernelHandle m_thread;
    unsigned m_threadId = 0;
    bool m_selfDelete = false;
    bool m_created = false;
    bool m_closed = false;
    CEString m_name;
};
