#pragma once

#include "Wnd.h"

// A visible, active top-level window for a test to put things into.
class Frame : public CWnd
{
public:
    static constexpr CRect kPlace{100, 100, 600, 500};

    void Open()
    {
        CreateEx(0, nullptr, "Frame", WS_POPUP | WS_VISIBLE, kPlace, nullptr, 0);
        SetForegroundWindow(m_hWnd);
    }
};
