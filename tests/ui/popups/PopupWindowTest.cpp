/*
 * Checks the dialog window that popups derive from: how its modal loop ends, what the parent gets
 * back, and how it is placed, sized and painted. Popup fixes the skin to known colours and
 * measures, so single pixels can be predicted, and it can fail its creation or throw from its
 * handler on request. Modal tests act through steps while DoModal blocks; the others call Open,
 * which paints at once, and then read pixels or positions.
 */
#include "mfc/dlg/EDialogWnd.h"
#include "mfc/dlg/EProgressBox.h"
#include "res/resource.h"
#include "ui/popups/Popups.h"

namespace test
{
namespace
{
constexpr DWORD kCaptioned = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A nonzero wParam throws a standard exception and zero throws an int, which a handler for
// std::exception alone would let through.
constexpr UINT kThrow = WM_APP;
// ARGB keeps red above blue, here red 0x10 and blue 0x30, while a COLORREF has red in the lowest
// byte. Expected values therefore go through ToColorRef before they are compared with pixels.
constexpr ARGB kBack = 0xFF102030;
constexpr ARGB kLine = 0xFFC00000;
constexpr int kCaption = 30;

// The skin is set up in the constructor because the caption height takes part in the client size,
// which is worked out when the window is created.
class Popup : public CEDialogWnd
{
public:
    explicit Popup(DWORD style = kCaptioned) : CEDialogWnd(style, 0, 200, 120)
    {
        GetSkin()->SetColor(SkinColor::Window, kBack);
        GetSkin()->SetColor(SkinColor::Frame, kLine);
        GetSkin()->SetColor(SkinColor::Title, kOpaqueWhite);
        GetSkin()->SetCaptionHeight(kCaption);
        // Square corners keep the outermost pixels, such as (199, 119), part of the window.
        GetSkin()->SetRadius(0);
    }

    void Open(CWnd& parent, DWORD style = kCaptioned)
    {
        // A failed assertion leaves only this function, not the calling test. The position is in
        // screen coordinates, and the tests of placing and shape count from (300, 200).
        ASSERT_TRUE(Create(&parent, style | WS_VISIBLE, 0, 300, 200, 200, 120));
        Repaint();
    }

    // The caption and outline lie outside the client area, so they need RDW_FRAME, which works
    // only together with RDW_INVALIDATE. RDW_UPDATENOW has the painting finished before a pixel is
    // read.
    void Repaint() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW); }

    using CEDialogWnd::CloseWith;
    // False makes OnInitWindow refuse, and with it the creation of the window.
    bool m_initializes = true;

private:
    bool OnInitWindow() override { return m_initializes; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kThrow && wParam)
            throw std::runtime_error("in a handler");
        if (message == kThrow)
            throw 42;
        return CEDialogWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives the focus to its input line when it is activated, as a program's main window does.
class Form : public CWnd
{
public:
    Form()
    {
        CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 800, 600), nullptr, 0);
        line.Create("Edit", "", WS_VISIBLE, CRect(0, 0, 100, 20), this, 1);
        line.SetFocus();
    }

    CWnd line;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The default handling of WM_ACTIVATE would put the focus on the form itself, so an
        // activation is answered here without passing it on.
        if (message != WM_ACTIVATE || LOWORD(wParam) == WA_INACTIVE)
            return CWnd::WindowProc(message, wParam, lParam);
        line.SetFocus();
        return 0;
    }
};

using PopupWindowTest = PopupTest;

void ClickCaptionAt(HWND popup, int fromRight)
{
    // The x is counted back from the right edge of the window. The y is negative, -15, because the
    // caption lies above the client area in which the point is given.
    const CPoint at(RectOf(popup).Width() - fromRight, -kCaption / 2);
    MoveMouse(popup, at);
    PressMouse();
    ReleaseMouse();
}

bool CaptionShowsText(HWND popup)
{
    // A single pixel off the background colour in the middle row of the caption counts as text.
    // The columns 5 to 59 stay clear of the buttons at the right end.
    for (int x = 5; x < 60; ++x)
    {
        if (FramePixelAt(popup, x, kCaption / 2) != ToColorRef(kBack))
            return true;
    }
    return false;
}

TEST_F(PopupWindowTest, EveryWayOfCancellingEndsTheModalLoopAndGivesTheParentBack)
{
    const std::function<void(HWND)> ways[] = {
        [](HWND popup) { PressKey(popup, VK_ESCAPE); },
        [](HWND popup) { PostMessage(popup, WM_SYSCOMMAND, SC_CLOSE, 0); },
        [](HWND) { EWindow::CloseAll(); },
        [](HWND popup) { ClickCaptionAt(popup, 16); },
    };
    for (const auto& cancel : ways)
    {
        SCOPED_TRACE(&cancel - ways);
        Popup popup;
        // The parent has to be disabled while the popup is up; that it is enabled and active again
        // is checked after the loop has returned.
        RunModal([&] { EXPECT_EQ(popup.DoModal(&m_parent), IDCANCEL); }, {OnPopup([&](HWND shown) {
                     EXPECT_FALSE(m_parent.IsWindowEnabled());
                     EXPECT_TRUE(IsCentredOn(shown, m_parent));
                     cancel(shown);
                 })});
        EXPECT_TRUE(m_parent.IsWindowEnabled());
        EXPECT_EQ(GetActiveWindow(), m_parent.m_hWnd);
    }
}

TEST_F(PopupWindowTest, HoweverItEndsTheParentGetsActivationAndFocusStraightBack)
{
    const std::function<void(HWND)> ways[] = {
        [](HWND popup) { PostMessage(popup, WM_COMMAND, IDCANCEL, 0); },
        [](HWND popup) { PostMessage(popup, WM_CLOSE, 0, 0); },
        [](HWND popup) { CWnd::FromHandle(popup)->DestroyWindow(); },
    };
    // The same popup object runs once for each way of ending, so it also has to be usable again
    // after its window was destroyed directly.
    const auto expectFormBack = [&](CEDialogWnd& popup) {
        for (const auto& end : ways)
        {
            SCOPED_TRACE(&end - ways);
            Form form;
            bool passedOver = false;
            RunModal([&] { popup.DoModal(&form); }, {OnPopup([&](HWND shown) {
                         end(shown);
                         // Handles what the ending has set off and looks at the active window
                         // right away. Checked only after DoModal, a detour of the activation over
                         // another window would go unnoticed.
                         AfxPumpMessages();
                         passedOver = GetActiveWindow() != form.m_hWnd;
                     })});
            EXPECT_FALSE(passedOver);
            // The focus gets to the line through the form's handling of WM_ACTIVATE, so this fails
            // if the form isn't properly activated.
            EXPECT_EQ(GetFocus(), form.line.m_hWnd);
        }
    };
    Popup plain;
    expectFormBack(plain);
    CEProgressBox progress(250, 90);
    expectFormBack(progress);
}

TEST_F(PopupWindowTest, TheFirstResultOfEachRunStays)
{
    Popup popup;
    RunModal([&] { EXPECT_EQ(popup.DoModal(&m_parent), IDCANCEL); }, {OnPopup(PaintAndCancel)});
    // The IDCANCEL of the run before must not carry over, and the later SC_CLOSE, which alone
    // would cancel, must not replace the IDOK already given.
    RunModal([&] { EXPECT_EQ(popup.DoModal(&m_parent), IDOK); }, {OnPopup([&](HWND) {
                 popup.CloseWith(IDOK);
                 popup.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
             })});
}

TEST_F(PopupWindowTest, AFailedCreationAnswersZeroAndLeavesTheParentAlone)
{
    Popup popup;
    popup.m_initializes = false;
    // No step is needed, since DoModal returns without waiting for a user. Zero is distinct from
    // both IDOK and IDCANCEL.
    EXPECT_EQ(popup.DoModal(&m_parent), 0);
    EXPECT_TRUE(m_parent.IsWindowEnabled());
}

TEST_F(PopupWindowTest, TheLoopOutlivesExceptionsAndLeavesLaterMessagesInTheQueue)
{
    Popup popup;
    popup.Open(m_parent);
    // Everything is queued before the loop starts: two messages that throw, the closing, and one
    // for the parent. The loop has to survive the first two and stop at the closing without taking
    // the last.
    popup.PostMessage(kThrow, true);
    popup.PostMessage(kThrow, false);
    popup.ClosePopup();
    m_parent.PostMessage(WM_APP + 1);
    popup.WaitPopup();

    MSG message{};
    EXPECT_EQ(popup.m_hWnd, nullptr);
    EXPECT_TRUE(PeekMessage(&message, m_parent, WM_APP + 1, WM_APP + 1, PM_REMOVE));
}

TEST_F(PopupWindowTest, QuitDestroysThePopupAndIsPassedOn)
{
    Popup popup;
    // The quit message is already waiting when the modal loop starts, so the popup ends without an
    // answer.
    PostQuitMessage(7);
    EXPECT_EQ(popup.DoModal(&m_parent), 0);
    EXPECT_EQ(popup.m_hWnd, nullptr);
    EXPECT_TRUE(m_parent.IsWindowEnabled());

    MSG message{};
    // The loop has to post the quit again with its exit code, or an outer loop would never end.
    // Removing it here also keeps it from ending the loops of later tests.
    ASSERT_TRUE(PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7U);
}

TEST_F(PopupWindowTest, CentresOnWhatTheParentShowsAndResizesByItsClientArea)
{
    Popup popup;
    // The region leaves 200 to 800 by 100 to 400 of the parent visible on the screen, with its
    // centre at (500, 250). The system owns the region from here on, so it isn't deleted.
    m_parent.SetWindowRgn(CreateRectRgn(100, 0, 700, 300), false);
    EXPECT_EQ(popup.CalcCenterPos(&m_parent, 100, 50), CPoint(450, 225));
    // With a height of 0 the popup's own 200 x 120 is used, and the passed width is ignored too:
    // 500 - 100 and 250 - 60.
    EXPECT_EQ(popup.CalcCenterPos(&m_parent, 100, 0), CPoint(400, 190));

    popup.Open(m_parent);
    // The frame adds 2 to the width and 32 to the height, so 98 x 48 becomes 100 x 80. With true
    // the centre stays at (400, 260).
    popup.SetWindowSize(98, 48, true);
    EXPECT_EQ(RectOf(popup), CRect(350, 220, 450, 300));
    popup.SetWindowSize(198, 68, false);
    // With false the new top left corner lies on the centre of the rectangle before: (350 + 450) /
    // 2 and (220 + 300) / 2.
    EXPECT_EQ(RectOf(popup), CRect(400, 260, 600, 360));
}

TEST_F(PopupWindowTest, TheFontIsTheSkinsElseTheParentsElseTheSystems)
{
    const auto heightWith = [this](int skinPoints) {
        Popup popup;
        popup.GetSkin()->SetFont("", skinPoints);
        popup.Open(m_parent);
        LOGFONT font{};
        GetObject(popup.GetFont(), sizeof(font), &font);
        // A negative lfHeight is the height of the characters in pixels, so the sign is turned.
        return -font.lfHeight;
    };
    EXPECT_GT(heightWith(0), 0);

    CFont large;
    // The size is in tenths of a point. At 96 dpi 18 points are 18 * 96 / 72 = 24 pixels, and the
    // skin's 15 points are 20.
    large.CreatePointFont(180, "굴림");
    m_parent.SetFont(large);
    EXPECT_EQ(heightWith(0), 24);
    EXPECT_EQ(heightWith(15), 20);
}

TEST_F(PopupWindowTest, PaintsCaptionOutlineAndBackgroundFromTheSkinUntilCodeSetsAColour)
{
    Popup popup;
    popup.Open(m_parent, kCaptioned | WS_MINIMIZEBOX);
    EXPECT_EQ(popup.GetClientRect().Size(), CSize(198, 88));
    // No title has been set yet, so whatever is found here would not be text.
    EXPECT_FALSE(CaptionShowsText(popup));

    popup.SetWindowText("창의 제목");
    popup.Repaint();
    SaveScreenshot(popup, "popup-plain");
    EXPECT_TRUE(CaptionShowsText(popup));
    EXPECT_EQ(FramePixelAt(popup, 0, 60), ToColorRef(kLine));
    EXPECT_EQ(FramePixelAt(popup, 199, 119), ToColorRef(kLine));
    EXPECT_EQ(FramePixelAt(popup, 100, kCaption - 1), ToColorRef(kLine));
    EXPECT_EQ(PixelAt(popup, 100, 40), ToColorRef(kBack));
    EXPECT_NE(FramePixelAt(popup, 192, kCaption / 2), ToColorRef(kBack)) << "the close button's right edge";
    EXPECT_EQ(FramePixelAt(popup, 193, kCaption / 2), ToColorRef(kBack));

    // A title size of -1 hides the text although the window keeps its title.
    popup.GetSkin()->SetTitleSize(-1);
    popup.Repaint();
    EXPECT_FALSE(CaptionShowsText(popup));

    // A colour set by code also takes the outline away from the skin: it turns grey, not kLine.
    popup.SetColor(Skin::Slot::BackNormal, 0xFF00FF00);
    popup.Repaint();
    EXPECT_EQ(PixelAt(popup, 100, 40), RGB(0, 255, 0));
    EXPECT_EQ(FramePixelAt(popup, 0, 60), RGB(0xA0, 0xA0, 0xA0));
}

TEST_F(PopupWindowTest, TheMinimiseButtonMinimises)
{
    Popup popup;
    popup.Open(m_parent, kCaptioned | WS_MINIMIZEBOX);
    // The minimise button lies 20 to the left of the close button, which is hit at 16.
    ClickCaptionAt(popup, 36);
    EXPECT_TRUE(PumpAppUntil([&] { return popup.IsIconic(); }));
}

TEST_F(PopupWindowTest, DrawsTheSkinsStripAndFramePieces)
{
    // Reads the expected colour from the picture itself, so the test needs no fixed colour values.
    const auto colorOf = [](UINT id, int x, int y) {
        Gdiplus::Color color;
        LoadBitmapResource(id)->GetPixel(x, y, &color);
        return color.ToCOLORREF();
    };
    Popup popup;
    popup.GetSkin()->SetImage(SkinImage::Caption, IDB_CAPTION);
    // Any pictures will do: these are 10 x 80 and 80 x 10.
    popup.GetSkin()->SetImage(SkinImage::FrameLeft, IDB_SCROLL_V);
    popup.GetSkin()->SetImage(SkinImage::FrameRight, IDB_SCROLL_V_ACTIVE);
    popup.GetSkin()->SetImage(SkinImage::FrameBottom, IDB_SCROLL_H);
    popup.Open(m_parent);

    // The side pieces are 10 wide each, which leaves 198 - 20 = 178.
    EXPECT_EQ(popup.GetClientRect().Size(), CSize(178, 76));
    EXPECT_EQ(FramePixelAt(popup, 100, 31), colorOf(IDB_CAPTION, 100, 31));
    // The side pieces start below the 32 rows at the top, so row 35 of the picture shows at 32 +
    // 35. The right one starts at 190, hence 195 for its column 5.
    EXPECT_EQ(FramePixelAt(popup, 5, 32 + 35), colorOf(IDB_SCROLL_V, 5, 35));
    EXPECT_EQ(FramePixelAt(popup, 195, 32 + 35), colorOf(IDB_SCROLL_V_ACTIVE, 5, 35));
    // The picture is 80 wide and ends flush with the window: 200 - 80 = 120, and 185 - 120 gives
    // column 65.
    EXPECT_EQ(FramePixelAt(popup, 185, 115), colorOf(IDB_SCROLL_H, 65, 5));
}

TEST_F(PopupWindowTest, TheShapeDecidesWhichCornersAreCut)
{
    const struct
    {
        SkinShape shape;
        bool topCut;
        bool bottomCut;
    } cases[] = {
        {SkinShape::RoundTop, true, false},
        {SkinShape::Painted, false, false},
        {SkinShape::RoundBottom, true, true},
        {SkinShape::Round, true, true},
    };
    for (const auto& [shape, topCut, bottomCut] : cases)
    {
        SCOPED_TRACE(static_cast<int>(shape));
        Popup popup;
        popup.GetSkin()->SetShape(shape);
        popup.GetSkin()->SetRadius(16);
        popup.Open(m_parent);
        // The point is one pixel inside the top left corner of (300, 200). Where a radius of 16
        // cuts the corner off, the system finds the window beneath instead.
        EXPECT_EQ(WindowFromPoint({301, 201}) != popup.m_hWnd, topCut);
        EXPECT_EQ(WindowFromPoint({301, 318}) != popup.m_hWnd, bottomCut);
        EXPECT_EQ(FramePixelAt(popup, 100, 10), ToColorRef(kBack)) << "a rounded caption has a background too";
    }
}

TEST_F(PopupWindowTest, TransparencyBecomesTheWindowsAlpha)
{
    Popup popup;
    popup.GetSkin()->SetTransparency(50);
    popup.Open(m_parent);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(popup, nullptr, &alpha, nullptr));
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(alpha, 128);
}
} // namespace
} // namespace test
