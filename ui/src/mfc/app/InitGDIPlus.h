#pragma once

#include "UniqueHandle.h"
#include "mfc/gdiplus/EGPColor.h"

// One module's share in the process's GDI+. The modules count themselves in a named mapping: the first one starts
// GDI+, and shuts it down if it is also the last to leave.
class InitGDIPlus
{
public:
    // Does nothing when already started, or when the count is not to be had.
    void Start();
    void Stop();

private:
    [[nodiscard]] LONG& Users() const { return *static_cast<LONG*>(m_view.Get()); }
    void StartLibrary();
    void ShutDownLibrary();

    UniqueKernelHandle m_mapping;
    UniqueView m_view; // set while started
    ULONG_PTR m_token = 0;
    ULONG_PTR m_hookToken = 0;
    Gdiplus::NotificationUnhookProc m_unhook = nullptr;
};

extern InitGDIPlus g_GdiPlus;
