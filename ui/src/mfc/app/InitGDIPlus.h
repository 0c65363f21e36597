#pragma once

#include "UniqueHandle.h"

#include <windows.h>

#include <gdiplus.h>
#include <optional>

// One module's share in the process's GDI+. The modules count themselves in a named mapping: the first one starts
// GDI+, and shuts it down if it is also the last to leave.
class InitGDIPlus
{
public:
    // Does nothing when already started.
    void Start();
    void Stop();

private:
    // Returns the new count, or nothing when the mapping cannot be viewed.
    std::optional<LONG> AddUsers(LONG change);

    UniqueKernelHandle m_userCount;
    ULONG_PTR m_token = 0;
    ULONG_PTR m_hookToken = 0;
    Gdiplus::GdiplusStartupOutput m_hooks{};
};

extern InitGDIPlus g_GdiPlus;
