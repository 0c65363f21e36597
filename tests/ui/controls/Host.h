#pragma once

#include "mfc/EScrollWnd.h"
#include "mfc/EWnd.h"
#include "support/AppPump.h"
#include "support/Input.h"
#include "support/Pixel.h"
#include "ui/Ink.h"
#include "ui/UiApp.h"

#include <gmock/gmock.h>

#include <vector>

namespace test
{
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00C000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kHostBack = 0xFFFFE080;

// A top-level window that answers skin requests and notes what its controls tell it.
class Host : public CWnd
{
public:
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;

        bool operator==(const Message&) const = default;
    };

    static constexpr UINT kGroupMessage = WM_APP;

    Host()
    {
        m_font.CreatePointFont(100, "맑은 고딕");
        CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(40, 40, 640, 440), nullptr, 0);
        SetForegroundWindow(m_hWnd);
        MoveMouse(m_hWnd, {590, 390});
        PumpPending();
    }

    std::optional<CESkin> skin;
    std::vector<Message> commands; // WM_COMMAND, WM_DROPFILES and kGroupMessage
    std::vector<NMLISTVIEW> listNotices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETFONT)
            return reinterpret_cast<LRESULT>(m_font.GetSafeHandle());
        if (message == WM_ERASEBKGND)
        {
            CDC(reinterpret_cast<HDC>(wParam)).FillSolidRect(GetClientRect(), ToColorRef(kHostBack));
            return TRUE;
        }
        if (message == WM_ESKIN_REQUEST && skin)
            skin->ApplyToControl(reinterpret_cast<CWnd*>(lParam), static_cast<SkinKind>(wParam));
        if (message == kGroupMessage || message == WM_DROPFILES)
            commands.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // What the sending control has not kept for itself.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!CWnd::OnCommand(wParam, lParam))
            commands.push_back({WM_COMMAND, wParam, lParam});
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        constexpr UINT kDeleteCellData = 0xFFFFFC17;
        if (CWnd::OnNotify(wParam, lParam, result))
            return TRUE;
        if (const UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
            code == kDeleteCellData || code == LVN_COLUMNCLICK)
            listNotices.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
        return FALSE;
    }

private:
    CFont m_font;
};

// Controls wrap themselves, and their bars have the plain look.
class ControlTest : public testing::Test
{
protected:
    ControlTest() { g_bEScrollWnd = true; }

    Host m_host;
};

inline ARGB ColorAt(HWND window, int x, int y)
{
    return ToArgb(PixelAt(window, x, y));
}

// In the host's client coordinates.
inline CRect PlaceOf(HWND window)
{
    CRect rect = CWnd::FromHandle(window)->GetWindowRect();
    CWnd::FromHandle(GetAncestor(window, GA_ROOT))->ScreenToClient(&rect);
    return rect;
}

// A wrapped control's skinned bar, or null while it is hidden.
inline HWND SkinnedBar(const CWnd& control, int bar)
{
    return FindChild(::GetParent(control), WindowQuery{.text = bar == SB_VERT ? "BV_SCROLL" : "BH_SCROLL"});
}
} // namespace test
