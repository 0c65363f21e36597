#include "Host.h"
#include "mfc/EButton.h"
#include "resource.h"

using namespace test;
using testing::ElementsAre;
using testing::Pair;

namespace
{
TEST(ScrollDrag, MapsPixelsToPositionsWithinTheRange)
{
    const struct
    {
        ScrollDrag drag;
        int offset;
        int position;
    } cases[] = {
        {{50, 10, 0, 100, 200}, 57, 13},
        {{50, 10, 0, 100, 200}, 43, 7},
        {{50, 10, 0, 100, 200}, 999, 100},
        {{50, 10, 0, 100, 200}, -999, 0},
        {{0, 0, 0, INT_MAX, 200}, 100, INT_MAX / 2},
        {{50, 10, 0, 100, 0}, 90, 10},
        {{50, 10, 10, 10, 200}, 90, 10},
    };
    for (const auto& [drag, offset, position] : cases)
        EXPECT_EQ(drag.PositionAt(offset), position) << "at " << offset;
}

// A control with a native vertical bar that notes the scroll requests it gets.
class Scrollable : public CWnd
{
public:
    std::vector<std::pair<int, int>> requests;
    std::vector<WPARAM> nativePresses;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL)
            requests.emplace_back(LOWORD(wParam), HIWORD(wParam));
        if (message == WM_NCLBUTTONDOWN)
        {
            nativePresses.push_back(wParam);
            return 0; // or the native bar would wait for the button's release
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class Wrapper : public ControlTest
{
protected:
    void Wrap(ScrollMode mode, DWORD style = WS_VSCROLL)
    {
        // Room for a track of 200 pixels.
        const CSize size(100, 200 + 2 * GetSystemMetrics(SM_CYVSCROLL));
        m_control.Create(nullptr, "", kShown | style, CRect(CPoint(10, 20), size), &m_host, 7);
        const SCROLLINFO info{sizeof(info), SIF_ALL, 0, 100, 10, 45, 0};
        if (style & WS_VSCROLL)
            SetScrollInfo(m_control, SB_VERT, &info, TRUE);
        ASSERT_TRUE(m_container.Attach(&m_control, mode));
        PumpPending();
    }

    void Drag(int from, int to)
    {
        HWND bar = SkinnedBar(m_control, SB_VERT);
        SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, from));
        SendMessage(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, to));
        for (MSG posted; PeekMessage(&posted, m_control, WM_VSCROLL, WM_VSCROLL, PM_REMOVE);)
            DispatchMessage(&posted);
        SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(8, to));
    }

    Scrollable m_control;
    CEScrollWnd m_container;
};

TEST_F(Wrapper, TheContainerGoesWhereTheControlIsSentAndDrawsItsBorder)
{
    Wrap(ScrollMode::Plain, WS_VSCROLL | WS_BORDER);
    EXPECT_EQ(m_control.GetOwner(), &m_host);
    EXPECT_EQ(ColorAt(m_host, 10, 50), 0xFFA0A0A0);

    const struct
    {
        CRect request;
        UINT flags;
        CRect container;
    } moves[] = {{{30, 40, 230, 140}, 0, {30, 40, 230, 140}},
                 {{50, 60, 50, 60}, SWP_NOSIZE, {50, 60, 250, 160}},
                 {{0, 0, 120, 90}, SWP_NOMOVE, {50, 60, 170, 150}},
                 {{0, 0, 0, 0}, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED, {50, 60, 170, 150}}};
    for (const auto& [request, flags, container] : moves)
    {
        m_control.SetWindowPos(HWND_TOP, request.left, request.top, request.Width(), request.Height(), flags);
        CRect inner = container;
        inner.DeflateRect(1, 1);
        EXPECT_EQ(PlaceOf(m_container), container);
        EXPECT_EQ(PlaceOf(m_control), inner);
        inner.left = inner.right - GetSystemMetrics(SM_CXVSCROLL);
        EXPECT_EQ(PlaceOf(SkinnedBar(m_control, SB_VERT)), inner);
        EXPECT_EQ(ColorAt(m_host, inner.left, inner.top + 30), 0xFFE6E6E6) << "the skinned bar hides the native one";
    }
}

TEST_F(Wrapper, TheContainerIsShownHiddenAndDestroyedWithTheControl)
{
    m_host.ShowWindow(SW_HIDE);
    Wrap(ScrollMode::Plain);
    m_host.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_control.IsWindowVisible());
    m_control.ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_container.IsWindowVisible());
    m_control.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(m_control.IsWindowVisible());

    m_control.DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return Descendants(m_host).empty(); }));
}

TEST_F(Wrapper, TheBarPagesAndDragsAndItsThumbFollowsThePosition)
{
    Wrap(ScrollMode::Plain);
    HWND bar = SkinnedBar(m_control, SB_VERT);
    EXPECT_EQ(ColorAt(bar, 8, 117), 0xFFBCBCBC);
    EXPECT_EQ(ColorAt(bar, 8, 10), kOpaqueWhite);

    Drag(10, 10);
    Drag(220, 220);
    Drag(117, 137);
    Drag(117, 900);
    EXPECT_THAT(m_control.requests,
                ElementsAre(Pair(SB_PAGEUP, 0), Pair(SB_PAGEDOWN, 0), Pair(SB_THUMBTRACK, 55),
                            Pair(SB_THUMBPOSITION, 55), Pair(SB_ENDSCROLL, 55), Pair(SB_THUMBTRACK, 100),
                            Pair(SB_THUMBPOSITION, 100), Pair(SB_ENDSCROLL, 100)));
    EXPECT_EQ(GetFocus(), m_control.m_hWnd);
    EXPECT_EQ(GetCapture(), nullptr);

    SetScrollPos(m_control, SB_VERT, 0, TRUE);
    m_control.SendMessage(WM_MOUSEWHEEL);
    EXPECT_TRUE(PumpUntil([&] { return ColorAt(bar, 8, 10) == 0xFFBCBCBC; }));
}

// The thumb bitmaps as the module ships them, while it lives: bars made meanwhile draw them.
class ShippedThumbs
{
public:
    ShippedThumbs() { Use(IDB_SCROLL_V, IDB_SCROLL_V_ACTIVE, IDB_SCROLL_H, IDB_SCROLL_H_ACTIVE); }
    ~ShippedThumbs() { Use(0, 0, 0, 0); }
    ShippedThumbs(const ShippedThumbs&) = delete;
    ShippedThumbs& operator=(const ShippedThumbs&) = delete;

private:
    static void Use(int vertical, int verticalActive, int horizontal, int horizontalActive)
    {
        g_nEScrollBmpV1 = vertical;
        g_nEScrollBmpV2 = verticalActive;
        g_nEScrollBmpH1 = horizontal;
        g_nEScrollBmpH2 = horizontalActive;
    }
};

TEST_F(Wrapper, TheShippedThumbSitsInItsPlaceAndDarkensWhileHoveredOrDragged)
{
    // Of the bitmaps: the body, and the edge of a cap at the middle of the thumb's width.
    constexpr ARGB kBody = 0xFFC4C4CE;
    constexpr ARGB kEdge = 0xFFC6C6D0;
    constexpr ARGB kActiveBody = 0xFF8E8E9C;
    constexpr ARGB kActiveEdge = 0xFF9292A0;
    constexpr int kAcross = 8;
    const struct
    {
        int bar;
        DWORD style;
        int gap; // between the thumb's place and its image
    } directions[] = {{SB_VERT, WS_VSCROLL, 2}, {SB_HORZ, WS_HSCROLL, 0}};

    const ShippedThumbs thumbs;
    for (const auto& [kind, style, gap] : directions)
    {
        const bool vertical = kind == SB_VERT;
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        Scrollable control;
        CEScrollWnd container;
        control.Create(nullptr, "", kShown | style, CRect(10, 20, 310, 320), &m_host, 7);
        const SCROLLINFO info{sizeof(info), SIF_ALL, 0, 100, 10, 45, 0};
        SetScrollInfo(control, kind, &info, TRUE);
        ASSERT_TRUE(container.Attach(&control, ScrollMode::Plain));
        PumpPending();

        SCROLLBARINFO native{};
        native.cbSize = sizeof(native);
        ASSERT_TRUE(GetScrollBarInfo(control, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &native));
        const int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
        const int start = native.xyThumbTop - arrow;
        const int end = native.xyThumbBottom + arrow;
        const int middle = (start + end) / 2;
        const HWND bar = SkinnedBar(control, kind);
        const auto at = [&](int along, int across) {
            return vertical ? ColorAt(bar, across, along) : ColorAt(bar, along, across);
        };
        const auto lparam = [&](int along) {
            return vertical ? MAKELPARAM(kAcross, along) : MAKELPARAM(along, kAcross);
        };

        EXPECT_EQ(at(start + gap - 1, kAcross), kOpaqueWhite);
        EXPECT_EQ(at(start + gap, kAcross), kEdge);
        EXPECT_EQ(at(start + gap + 1, kAcross), kBody);
        EXPECT_EQ(at(end - 1, kAcross), kEdge);
        EXPECT_EQ(at(end, kAcross), kOpaqueWhite);
        // Four pixels in from the side, where the bitmap's own white edge lies.
        EXPECT_EQ(at(middle, 4), kOpaqueWhite);
        EXPECT_EQ(at(middle, 5), kBody);
        EXPECT_EQ(at(middle, 12), kBody);
        EXPECT_EQ(at(middle, 13), kOpaqueWhite);

        SendMessage(bar, WM_MOUSEMOVE, 0, lparam(middle));
        EXPECT_EQ(at(middle, kAcross), kActiveBody) << "hovered";
        EXPECT_EQ(at(start + gap, kAcross), kActiveEdge) << "hovered";
        SendMessage(bar, WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(at(middle, kAcross), kBody) << "left";

        SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, lparam(middle));
        SendMessage(bar, WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(at(middle, kAcross), kActiveBody) << "dragged beyond the bar";
        SendMessage(bar, WM_LBUTTONUP, 0, lparam(middle));
        EXPECT_EQ(at(middle, kAcross), kBody) << "dropped";
        control.DestroyWindow();
    }
}

TEST_F(Wrapper, OneModeKeepsAVerticalBarWithoutANativeOne)
{
    Wrap(ScrollMode::AlwaysVertical, 0);
    EXPECT_EQ(PlaceOf(SkinnedBar(m_control, SB_VERT)).right, 110);
    EXPECT_FALSE(SkinnedBar(m_control, SB_HORZ));
    Drag(50, 90);
    EXPECT_THAT(m_control.requests, ElementsAre(Pair(SB_THUMBTRACK, 0)));
}

TEST_F(Wrapper, InTheUnclippedListModeTheNativeBarRunsTheDrag)
{
    Wrap(ScrollMode::ListUnclipped);
    EXPECT_EQ(GetWindowLong(SkinnedBar(m_control, SB_VERT), GWL_STYLE) & WS_CLIPSIBLINGS, 0);
    Drag(10, 10);
    Drag(117, 137);
    EXPECT_THAT(m_control.requests, ElementsAre(Pair(SB_PAGEUP, 0)));
    EXPECT_THAT(m_control.nativePresses, ElementsAre(HTVSCROLL));
}

TEST_F(Wrapper, BarsInTheControlLieOverItsNativeOnesAndGoWithIt)
{
    Wrap(ScrollMode::BarsInControl);
    HWND bar = SkinnedBar(m_control, SB_VERT);
    EXPECT_EQ(GetParent(bar), m_control.m_hWnd);
    EXPECT_EQ(PlaceOf(bar).TopLeft(), CPoint(110 - GetSystemMetrics(SM_CXVSCROLL), 20));
    Drag(117, 137);
    EXPECT_THAT(m_control.requests, ElementsAre(Pair(SB_THUMBTRACK, 55)));

    m_control.DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return Descendants(m_host).empty(); }));
}

TEST_F(Wrapper, AToolWindowGetsAPopupContainerInItsPlaceOnTheScreen)
{
    for (const DWORD kind : {DWORD{WS_CHILD}, DWORD{WS_POPUP}})
    {
        SCOPED_TRACE(kind);
        m_control.CreateEx(WS_EX_TOOLWINDOW, nullptr, "", kind | WS_VISIBLE | WS_VSCROLL, CRect(60, 70, 160, 270),
                           &m_host, 0);
        const CRect place = m_control.GetWindowRect();
        ASSERT_TRUE(m_container.Attach(&m_control, ScrollMode::Plain));

        EXPECT_EQ(GetAncestor(m_control, GA_ROOT), m_container.m_hWnd);
        EXPECT_EQ(m_control.GetOwner(), &m_host);
        EXPECT_TRUE(m_control.IsWindowVisible());
        EXPECT_EQ(m_container.GetWindowRect(), place);
        EXPECT_EQ(m_control.GetWindowRect(), place);
        EXPECT_TRUE(FindChild(m_container, WindowQuery{.text = "BV_SCROLL"}));
        m_control.DestroyWindow();
    }
}

TEST_F(Wrapper, TabLeavesForTheNextControlThatCanTakeTheFocus)
{
    Wrap(ScrollMode::Plain, WS_TABSTOP);
    CEButton hidden;
    CEButton next;
    hidden.Create("", WS_CHILD | WS_TABSTOP, CRect(200, 0, 250, 20), &m_host, 8);
    next.Create("", kShown | WS_TABSTOP, CRect(200, 30, 250, 50), &m_host, 9);
    m_container.SetFocus();
    EXPECT_EQ(GetFocus(), m_control.m_hWnd);
    PressKey(m_control, VK_TAB);
    EXPECT_TRUE(PumpAppUntil([&] { return GetFocus() == next.m_hWnd; }));
}
} // namespace
