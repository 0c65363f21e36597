#include "WindowScopes.h"

namespace
{
// Tells inner scopes that the window is suspended already; a list view gives no other sign of it.
constexpr char kMark[] = "QUARN::SuspendedRedraw";
} // namespace

CSuspendedRedraw::CSuspendedRedraw(HWND window)
    : m_window((GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) && !GetProp(window, kMark) ? window : nullptr)
{
    if (!m_window)
        return;
    SetProp(m_window, kMark, this);
    SendMessage(m_window, WM_SETREDRAW, FALSE, 0);
}

CSuspendedRedraw::~CSuspendedRedraw()
{
    if (!IsWindow(m_window))
        return;
    RemoveProp(m_window, kMark);
    SendMessage(m_window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

CDisabledWindow::CDisabledWindow(HWND window)
    : m_window(IsWindowEnabled(window) && window != GetDesktopWindow() ? window : nullptr)
{
    if (m_window)
        EnableWindow(m_window, FALSE);
}

CDisabledWindow::~CDisabledWindow()
{
    if (m_window)
        EnableWindow(m_window, TRUE);
}
