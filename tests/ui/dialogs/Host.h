#pragma once

#include "Templates.h"
#include "support/AppPump.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/Pixel.h"
#include "ui/Ink.h"
#include "ui/UiApp.h"

#include <gmock/gmock.h>

// A plain visible window that owns what a test opens, and remembers the messages it gets.
class Host : public CWnd
{
public:
    explicit Host(const CRect& rect = {100, 100, 900, 700})
    {
        CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
        SetForegroundWindow(m_hWnd);
    }

    [[nodiscard]] std::vector<MSG> Received(UINT message) const
    {
        std::vector<MSG> found = m_received;
        std::erase_if(found, [&](const MSG& other) { return other.message != message; });
        return found;
    }

    void Forget() { m_received.clear(); }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER || message == WM_COMMAND || message == WM_LBUTTONDOWN)
            m_received.push_back({m_hWnd, message, wParam, lParam, 0, {}});
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<MSG> m_received;
};

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << rect.left << ',' << rect.top << " - " << rect.right << ',' << rect.bottom;
}

inline CRect RectInParent(HWND child)
{
    CRect rect;
    GetWindowRect(child, rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Whether the window's region, if it has one, holds the point.
inline bool Covers(HWND window, int x, int y)
{
    const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    return GetWindowRgn(window, region.Get()) == ERROR || PtInRegion(region.Get(), x, y);
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
