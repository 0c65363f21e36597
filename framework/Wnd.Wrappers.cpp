// The system's window functions, where they need more than a line.

#include "Wnd.h"

#include <algorithm>

namespace
{
bool ModifyBits(HWND window, int index, DWORD remove, DWORD add, UINT positionFlags)
{
    const auto before = static_cast<DWORD>(GetWindowLong(window, index));
    const DWORD after = (before & ~remove) | add;
    if (after == before)
        return false;

    SetWindowLong(window, index, static_cast<LONG>(after));
    if (positionFlags)
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | positionFlags);
    return true;
}

HWND FindControl(HWND parent, int id)
{
    if (const HWND child = GetDlgItem(parent, id))
        return child;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (const HWND deeper = FindControl(child, id))
            return deeper;
    }
    return nullptr;
}

CRect WorkAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfo(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// A window too large for the bounds keeps its top left corner inside.
CPoint CenteredOrigin(CSize size, const CRect& on, const CRect& bounds)
{
    const CPoint center = on.CenterPoint();
    return {std::max(std::min(center.x - size.cx / 2, bounds.right - size.cx), bounds.left),
            std::max(std::min(center.y - size.cy / 2, bounds.bottom - size.cy), bounds.top)};
}
} // namespace

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(FindControl(m_hWnd, id));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT ms, TIMERPROC callback)
{
    return m_hWnd ? ::SetTimer(m_hWnd, id, ms, callback) : 0;
}

void CWnd::KillTimer(UINT_PTR id)
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags)
{
    return ModifyBits(m_hWnd, GWL_STYLE, remove, add, positionFlags);
}

bool CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags)
{
    return ModifyBits(m_hWnd, GWL_EXSTYLE, remove, add, positionFlags);
}

CString CWnd::GetWindowText() const
{
    std::string text(::GetWindowTextLength(m_hWnd) + 1, '\0');
    text.resize(::GetWindowText(m_hWnd, text.data(), static_cast<int>(text.size())));
    return text;
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, rect);
    return rect;
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, rect);
    return rect;
}

void CWnd::MoveWindow(const RECT* rect, bool repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

bool CWnd::SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

void CWnd::CenterWindow(const CWnd* other)
{
    const bool isChild = GetStyle() & WS_CHILD;
    const CWnd* reference = other ? other : isChild ? GetParent() : FromHandle(GetWindow(m_hWnd, GW_OWNER));
    if (const LRESULT proxy = reference && !other ? reference->SendMessage(WM_QUERYCENTERWND) : 0)
        reference = FromHandle(reinterpret_cast<HWND>(proxy));

    const CRect bounds = isChild ? GetParent()->GetClientRect() : WorkAreaNear(reference ? reference->m_hWnd : m_hWnd);
    CRect on = bounds;
    if (!isChild && reference && reference->IsWindowVisible() && !reference->IsIconic())
        on = reference->GetWindowRect();

    const CPoint origin = CenteredOrigin(GetWindowRect().Size(), on, bounds);
    SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetWindowRgn(HRGN region, bool redraw)
{
    UniqueRegion owned(region);
    if (::SetWindowRgn(m_hWnd, region, redraw))
        owned.Release();
}

void CWnd::InvalidateRect(const RECT* rect, bool erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags)
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, rect, region, flags);
}
