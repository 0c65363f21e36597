#pragma once

#include <windows.h>

class CWnd;
struct CEButtonGroup;

// Asks for one WM_MOUSELEAVE.
void TrackMouseLeave(HWND window);

// Whether a point in the window's client coordinates lies on the window itself and not on one that covers it.
[[nodiscard]] bool IsPointOnWindow(HWND window, POINT point);

// The hover state and the cursors of an owner-drawn button.
class CButtonMouse
{
public:
    // Call with every message of the button; group may be null. True when the message is answered, with TRUE.
    bool Follow(CWnd& button, CEButtonGroup* group, UINT message, LPARAM lParam);

    [[nodiscard]] bool IsHovering() const { return m_hover; }
    // Both are the system's hand at first; null leaves the cursor to the window class.
    void SetCursors(HCURSOR normal, HCURSOR pressed);

private:
    void SetHover(CWnd& button, CEButtonGroup* group, bool hover);

    HCURSOR m_cursorNormal = LoadCursor(nullptr, IDC_HAND);
    HCURSOR m_cursorPressed = m_cursorNormal;
    HCURSOR m_cursor = m_cursorNormal;
    bool m_hover = false;
};
