#include "mfc/EWindow.h"

#include "thread/ELock.h"
#include "util/Number.h"

#include <cinttypes>
#include <vector>

namespace
{
std::vector<EWindow::_INFO*> g_EWindowList; // oldest first; guarded by g_EWindowLock

bool IsOwnedPopup(const CWnd* window)
{
    return ::IsWindow(::GetSafeHwnd(window)) && window->GetOwner() && (window->GetStyle() & WS_POPUP) != 0;
}
} // namespace

void EWindow::Register(_INFO* record, CWnd* window, int templateId)
{
    const CSingleLock lock(g_EWindowLock);
    record->templateId = templateId;
    record->window = window;
    record->key = CEString::Format("%08" PRIXPTR "-%lld", reinterpret_cast<uintptr_t>(window),
                                   static_cast<long long>(EUniqueId()));
    g_EWindowList.push_back(record);
}

void EWindow::Unregister(_INFO* record)
{
    const CSingleLock lock(g_EWindowLock);
    std::erase(g_EWindowList, record);
}

int EWindow::CloseAll()
{
    const CSingleLock lock(g_EWindowLock);

    // Handles first: a cancelled window may delete itself, and takes the windows it owns with it.
    std::vector<HWND> popups;
    for (const _INFO* record : g_EWindowList)
    {
        if (IsOwnedPopup(record->window))
            popups.push_back(record->window->m_hWnd);
    }
    for (const HWND popup : popups)
    {
        if (::IsWindow(popup))
            ::SendMessage(popup, WM_COMMAND, IDCANCEL, 0);
    }
    return static_cast<int>(popups.size());
}
