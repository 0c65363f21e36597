/*
 * Opens CDDialog windows over a host and checks where they appear, what part of the frame a point
 * hits, which keys close them, and how moving and resizing behave. Plain exposes the protected
 * placement fields, which the tests set before Open because they take effect on creation. Drag
 * runs a complete resize with the mouse: while the button is down an outline band follows the
 * pointer, and the dialog itself changes when the drag ends. Expected rectangles are in screen
 * coordinates.
 */
#include "mfc/dlg/DDialog.h"

#include "Host.h"
#include "mfc/dlg/EDialogTracker.h"

using namespace test;

namespace
{
class Plain : public CDDialog
{
public:
    Plain() : CDDialog(IDD_POPUP) {}

    void Open(CWnd& owner, UINT templateId = IDD_POPUP)
    {
        Create(templateId, &owner);
        ShowWindow(SW_SHOW);
    }

    LRESULT HitAt(CPoint point)
    {
        // WM_NCHITTEST takes screen coordinates, while the tests give points relative to the
        // dialog.
        ClientToScreen(&point);
        return SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    }

    CASkin* GetSkin() override { return nullptr; }

    using CDDialog::m_fitMargin;
    using CDDialog::m_initialPosition;
    using CDDialog::m_initialSize;
    using CDDialog::m_minimumSize;
};

HWND Band()
{
    return FindTopWindow({.className = "QUARN::EDialogWnd"});
}

// Drags with the real mouse, and calls `end` once the band lies around `expected`.
void Drag(Plain& dialog, CPoint from, CPoint to, CRect expected, const std::function<void()>& end)
{
    const CRect before = dialog.GetWindowRect();
    // The band surrounds the future window by one pixel on every side.
    expected.InflateRect(1, 1);
    bool ended = false;
    // The steps below run in order, each once its condition holds, while this pumps messages. It
    // returns after the last step has run and the band is gone.
    RunModal([&] { EXPECT_TRUE(PumpAppUntil([&] { return ended && !Band(); })); },
             {Then([&] {
                  MoveMouse(dialog, from);
                  PressMouse();
              }),
              When([&] { return GetCapture() == dialog.m_hWnd; }, [&] { MoveMouse(dialog, to); }),
              When([&] { return Band() && CWnd::FromHandle(Band())->GetWindowRect() == expected; },
                   [&] {
                       // In mid-drag the dialog has neither moved nor lost activation, and the
                       // band is a hollow line: its row 0 is painted, its row 1 is not part of the
                       // window.
                       EXPECT_EQ(dialog.GetWindowRect(), before);
                       EXPECT_EQ(GetActiveWindow(), dialog.m_hWnd);
                       EXPECT_EQ(FramePixelAt(Band(), 50, 0), RGB(0x7A, 0x7A, 0x7A));
                       EXPECT_FALSE(Covers(Band(), 50, 1));
                       end();
                       ended = true;
                   })});
}

class DDialog : public testing::Test
{
protected:
    void OpenResizable()
    {
        // ModifyFlags takes the flags to remove first and the flags to add second. The result is a
        // window at (200, 200, 700, 600) that may not shrink below 400 x 300.
        m_dialog.ModifyFlags(0, DialogFlag::Resizable | DialogFlag::Positioned);
        m_dialog.m_initialPosition = {200, 200};
        m_dialog.m_initialSize = {500, 400};
        m_dialog.m_minimumSize = {400, 300};
        m_dialog.Open(m_host);
    }

    Host m_host;
    Plain m_dialog;
};
} // namespace

TEST_F(DDialog, OpensInItsDefaultSizeCentredOnWhatShowsOfItsOwner)
{
    // The region leaves the left 400 pixels of the host showing, so the dialog is centred on that
    // part and not on the whole window. A 300 x 200 dialog then has its middle at (300, 400).
    // After this call the system owns the region.
    m_host.SetWindowRgn(CreateRectRgn(0, 0, 400, 600), true);
    m_dialog.Open(m_host);
    EXPECT_EQ(m_dialog.GetWindowRect(), CRect(150, 300, 450, 500));
}

TEST_F(DDialog, EitherPlacementFlagOpensItWhereItWasPlacedInsteadOfCentred)
{
    for (const UINT flag : {DialogFlag::Positioned, DialogFlag::KeepsPlace})
    {
        Plain dialog;
        dialog.ModifyFlags(0, flag);
        dialog.m_initialPosition = {70, 90};
        dialog.Open(m_host);
        // No size was set, so the template's 300 x 200 applies: 70 + 300 = 370 and 90 + 200 = 290.
        EXPECT_EQ(dialog.GetWindowRect(), CRect(70, 90, 370, 290)) << flag;
    }
}

TEST_F(DDialog, CentresOnTheWorkAreaWhenItsOwnerIsHidden)
{
    m_host.ShowWindow(SW_HIDE);
    m_dialog.Open(m_host);
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_EQ(m_dialog.GetWindowRect().CenterPoint(), workArea.CenterPoint());
}

TEST_F(DDialog, AChildCentresInItsParentAndLeavesEnterAndEscapeAlone)
{
    m_dialog.Open(m_host, IDD_CHILD);
    // A child's position is relative to its parent's client area, not to the screen.
    EXPECT_EQ(m_dialog.CalcCenterPos(), CPoint(250, 200));
    EXPECT_EQ(m_dialog.HitAt({150, 100}), HTCLIENT);
    // Neither key closes a child, even without the swallowing flags.
    PressKey(m_dialog, VK_ESCAPE);
    PressKey(m_dialog, VK_RETURN);
    AfxPumpMessages();
    EXPECT_TRUE(m_dialog.IsWindowVisible());
}

TEST_F(DDialog, StaysHiddenUntilItIsShowable)
{
    m_dialog.ModifyFlags(DialogFlag::Showable, 0);
    m_dialog.Open(m_host);
    EXPECT_FALSE(m_dialog.IsWindowVisible());
}

TEST_F(DDialog, HitTestFollowsTheFlagsAndTheMaximisedState)
{
    m_dialog.Open(m_host);
    // Without Resizable even the top edge counts as caption, so a press there moves the dialog.
    // The flag turns the same point into a sizing edge, while the middle keeps moving it.
    EXPECT_EQ(m_dialog.HitAt({100, 2}), HTCAPTION);
    m_dialog.ModifyFlags(0, DialogFlag::Resizable);
    EXPECT_EQ(m_dialog.HitAt({100, 2}), HTTOP);
    EXPECT_EQ(m_dialog.HitAt({298, 1}), HTTOPRIGHT);
    EXPECT_EQ(m_dialog.HitAt({150, 100}), HTCAPTION);
    m_dialog.ShowWindow(SW_MAXIMIZE);
    // A maximised dialog is not to be dragged, so its background becomes plain client area.
    EXPECT_EQ(m_dialog.HitAt({150, 100}), HTCLIENT);
}

TEST_F(DDialog, APressOnTheBackgroundStartsAMoveAtThatScreenPoint)
{
    OpenResizable();
    MSG posted{};
    // This point lies on the left sizing border, so no move may start from it.
    m_dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 150));
    EXPECT_FALSE(PeekMessage(&posted, m_dialog, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE));

    m_dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(201, 201));
    // The move request is posted, not sent, and so waits in the queue. Its point is in screen
    // coordinates: 200 + 201 = 401.
    ASSERT_TRUE(PeekMessage(&posted, m_dialog, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(posted.wParam, WPARAM{HTCAPTION});
    EXPECT_EQ(CPoint(posted.lParam), CPoint(401, 401));
}

TEST_F(DDialog, SwallowsEscapeAndEnterButNotTheEnterOfAMultiLineEdit)
{
    m_dialog.ModifyFlags(0, DialogFlag::SwallowEscape | DialogFlag::SwallowEnter);
    m_dialog.Open(m_host);
    PressKey(FindChild(m_dialog, IDC_LINE), VK_ESCAPE);
    PressKey(FindChild(m_dialog, IDC_LINE), VK_RETURN);
    // The multi-line edit still gets its Enter and adds a line break, while the same key in the
    // single-line edit is swallowed.
    PressKey(FindChild(m_dialog, IDC_LINES), VK_RETURN);
    AfxPumpMessages();
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_EQ(TextOf(FindChild(m_dialog, IDC_LINES)), "\r\n");

    // Taking the flag away restores the normal effect of Escape, which closes the dialog.
    m_dialog.ModifyFlags(DialogFlag::SwallowEscape, 0);
    PressKey(FindChild(m_dialog, IDC_LINE), VK_ESCAPE);
    AfxPumpMessages();
    EXPECT_FALSE(m_dialog.IsWindowVisible());
}

TEST_F(DDialog, TheSystemsOwnSizingKeepsTheMinimumToo)
{
    OpenResizable();
    CRect proposed(50, 50, 400, 500);
    m_dialog.SendMessage(WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&proposed));
    // The proposal is 350 wide and gets its 400 by moving the right edge from 400 to 450. Its
    // height of 450 is already above the minimum.
    EXPECT_EQ(proposed, CRect(50, 50, 450, 500));

    MINMAXINFO limits{};
    m_dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(CPoint(limits.ptMinTrackSize), CPoint(400, 300));
}

TEST_F(DDialog, GivesUpItsMarginOnAMonitorThatIsTooSmall)
{
    m_dialog.ModifyFlags(0, DialogFlag::FollowMonitor);
    // A margin as wide as the screen cannot fit on any work area here, and the zero minimum keeps
    // the smaller size from being refused.
    m_dialog.m_fitMargin = CSize(GetSystemMetrics(SM_CXSCREEN), 0);
    m_dialog.m_minimumSize = {0, 0};
    m_dialog.m_initialSize = {GetSystemMetrics(SM_CXSCREEN) + 100, 200};
    m_dialog.Open(m_host);
    // A move without a size change is enough to fit the dialog to its monitor. Its width loses the
    // margin: screen + 100 - screen = 100.
    m_dialog.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(m_dialog.GetWindowRect().Size(), CSize(100, 200));
}

TEST_F(DDialog, DraggingACornerResizesOnceAndStopsAtTheMinimum)
{
    OpenResizable();
    // The drag starts in the bottom right grip and asks for about 105 x 105. The band stops at 400
    // x 300 with the top left corner fixed.
    Drag(m_dialog, {495, 395}, {100, 100}, {200, 200, 600, 500}, ReleaseMouse);
    EXPECT_EQ(m_dialog.GetWindowRect(), CRect(200, 200, 600, 500));
}

TEST_F(DDialog, DraggingTheTopEdgeLeavesTheSidesWhereTheyAre)
{
    OpenResizable();
    // The pointer goes 50 to the right and 50 up, but a top edge follows the vertical part alone,
    // so the top moves from 200 to 150.
    Drag(m_dialog, {250, 1}, {300, -49}, {200, 150, 700, 600}, ReleaseMouse);
    EXPECT_EQ(m_dialog.GetWindowRect(), CRect(200, 150, 700, 600));
}

TEST_F(DDialog, EscapeAbandonsTheDrag)
{
    OpenResizable();
    // The band has already reached 750 when Escape comes. The key ends the drag alone: the dialog
    // stays open at its old size, though nothing swallows Escape.
    Drag(m_dialog, {498, 200}, {548, 200}, {200, 200, 750, 600}, [&] { PressKey(m_dialog, VK_ESCAPE); });
    // The button is still down after Escape and has to be released before the next test.
    ReleaseMouse();
    AfxPumpMessages();
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_EQ(m_dialog.GetWindowRect(), CRect(200, 200, 700, 600));
}

TEST_F(DDialog, OpeningAndClosingItAndItsBandLeavesNothingBehind)
{
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        Plain dialog;
        dialog.Open(m_host);
        CEDialogTracker band;
        ASSERT_TRUE(band.Open({200, 200, 400, 300}));
        band.MoveWindow(200, 200, 300, 200);
        band.DestroyWindow();
        dialog.DestroyWindow();
        m_host.Forget();
    }));
}
