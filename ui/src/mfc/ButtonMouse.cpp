#include "mfc/ButtonMouse.h"

#include "Wnd.h"
#include "mfc/EButtonGroup.h"

void TrackMouseLeave(HWND window)
{
    TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, window, 0};
    TrackMouseEvent(&request);
}

bool IsPointOnWindow(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return WindowFromPoint(point) == window;
}

bool CButtonMouse::Follow(CWnd& button, CEButtonGroup* group, UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
        // A pressed button has the capture, and so hears of moves anywhere.
        SetHover(button, group, IsPointOnWindow(button, CPoint(lParam)));
        return false;
    case WM_MOUSELEAVE:
        SetHover(button, group, false);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        m_cursor = message == WM_LBUTTONDOWN ? m_cursorPressed : m_cursorNormal;
        [[fallthrough]];
    case WM_SETCURSOR:
        if (m_cursor)
            SetCursor(m_cursor);
        return m_cursor && message == WM_SETCURSOR;
    default:
        return false;
    }
}

void CButtonMouse::SetCursors(HCURSOR normal, HCURSOR pressed)
{
    m_cursor = m_cursorNormal = normal;
    m_cursorPressed = pressed;
}

void CButtonMouse::SetHover(CWnd& button, CEButtonGroup* group, bool hover)
{
    if (hover == m_hover)
        return;
    m_hover = hover;
    button.Invalidate();
    if (hover)
        TrackMouseLeave(button);
    if (group)
        group->SetHover(&button, hover);
}
