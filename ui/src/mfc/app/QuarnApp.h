#pragma once

#include "WinApp.h"

#include <vector>

// A message hook that an application leaves here is removed by ExitInstance.
extern UniqueHook g_EMessageHook;

// The base of every application object built on the library. It starts what the library's windows need (common
// controls, OLE, GDI+) and takes it down again.
class CQuarnApp : public CWinApp
{
    DECLARE_DYNAMIC(CQuarnApp)

public:
    // FALSE when OLE could not be started.
    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG count) override;
    BOOL PreTranslateMessage(MSG* message) override;

    // Registers the library's default skins. InitInstance does not call it: an application may bring its own.
    virtual void InitSkin();

protected:
    // Extension modules. Their exports "DLLOnIdle" and "DLLFilterMsg", where present, are called in this order.
    std::vector<HINSTANCE> m_modules;
};
