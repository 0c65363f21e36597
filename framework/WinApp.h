#pragma once

#include "MessageLoop.h"
#include "Wnd.h"

// The thread that owns the windows.
class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // Offers the message to its window and then to each parent, up to the top-level window.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Called by Run while the queue is empty, with a rising count, until it returns FALSE.
    virtual BOOL OnIdle(LONG count);

    // Handles one waiting message as Run would. False when there is none, or at WM_QUIT, which stays in the queue.
    static bool PumpMessage();
    // The main loop of a program; returns the code of WM_QUIT. A DLL lives in its host's loop instead.
    int Run();

    CWnd* m_pMainWnd = nullptr; // cleared when that window is destroyed
};

// Constructing one makes it what AfxGetApp returns, until it is destroyed.
class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

    CWinApp();
    ~CWinApp() override;

    // The module's file name without folder and extension.
    static CString GetAppName();

    // An exception that no caller is left to take. By default the text goes to the debugger.
    virtual void ReportException(const char* what) noexcept;

private:
    CWinApp* m_previous;
};
