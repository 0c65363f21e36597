#pragma once

#include <windows.h>

class CWnd;

// Puts a button into a group. lParam: the CEButtonGroup*, or null for none.
constexpr UINT WM_EBUTTON_SETGROUP = 0x836;

// Makes a set of buttons behave like tabs or radio buttons. The application owns it, and it outlives its buttons.
struct CEButtonGroup
{
    // The wParam of notifyMessage; its lParam is the button.
    enum Event : WPARAM
    {
        Deselected = 0,
        Selected = 1,
        MouseLeft = 0x20000,
        MouseEntered = 0x20001,
    };

    // Makes the button the current one and repaints it and its predecessor.
    void Select(CWnd* button);
    // Tells notifyWindow that the button is about to take the selection from another one.
    void AnnounceSelection(CWnd* button) const;
    // Records and reports that the mouse entered or left the button.
    void SetHover(CWnd* button, bool inside);
    // Forgets a button that goes away.
    void Remove(const CWnd* button);

    CWnd* current = nullptr;
    CWnd* hovered = nullptr;
    HWND notifyWindow = nullptr;
    UINT notifyMessage = 0;
};
