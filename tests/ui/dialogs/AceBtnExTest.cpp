/*
 * Puts a CAceBtnEx on a host window, moves and presses the mouse over it, and judges the result by
 * the pixels it paints. Most tests build the button with Create, may give it a strip of coloured
 * frames, and then run ExpectStates through normal, hover, pressed and back. The group test
 * follows the messages that reach the host instead, and the transparency test reads the host's
 * update region.
 */
#include "mfc/AceBtnEx.h"

#include "Host.h"
#include "ui/StripedBitmap.h"

using namespace test;

namespace
{
constexpr COLORREF kFace = RGB(0xF2, 0xF2, 0xF2);
constexpr COLORREF kPressedFace = RGB(0x85, 0x92, 0xB5);
constexpr COLORREF kHoverFace = RGB(0xB6, 0xBD, 0xD2);

class AceBtnEx : public testing::Test
{
protected:
    // The pointer is parked away from the button, so that no test begins in the hover state.
    AceBtnEx() { MoveMouse(m_host, {500, 500}); }

    void Create(CAceBtnEx& button, DWORD type = BS_PUSHBUTTON, int x = 10)
    {
        button.Create("확인", WS_CHILD | WS_VISIBLE | type, CRect(x, 10, x + 100, 40), &m_host, IDC_BUTTON);
    }

    void SetStrip(std::initializer_list<COLORREF> frames)
    {
        const int count = static_cast<int>(frames.size());
        // One frame is 40 x 20, so three colours make a 120 x 20 bitmap, and the count tells the
        // button where to cut it.
        m_button.SetImage(std::make_unique<Gdiplus::Bitmap>(StripedBitmap({40 * count, 20}, frames), nullptr), count);
    }

    testing::AssertionResult Shows(COLORREF face)
    {
        // Polls while pumping messages, because hover and press reach the screen through the
        // message queue. The point (3, 3) lies inside the border and clear of a centred caption.
        if (PumpAppUntil([&] { return PixelAt(m_button, 3, 3) == face; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << std::hex << PixelAt(m_button, 3, 3);
    }

    void ExpectStates(COLORREF normal, COLORREF hover, COLORREF pressed)
    {
        EXPECT_TRUE(Shows(normal));
        MoveMouse(m_button, {20, 10});
        AfxPumpMessages();
        EXPECT_TRUE(Shows(hover));
        PressMouse();
        EXPECT_TRUE(Shows(pressed));
        // The pointer leaves before the button is released, so the press does not become a click.
        // Otherwise an auto check box would toggle here and fail the last check for its normal
        // face.
        MoveMouse(m_host, {500, 500});
        ReleaseMouse();
        EXPECT_TRUE(Shows(normal));
        AfxPumpMessages();
    }

    Host m_host;
    CAceBtnEx m_button;
};
} // namespace

TEST_F(AceBtnEx, AMissingBitmapLeavesTheColoursAndACentredCaption)
{
    Create(m_button);
    m_button.SetImage(1);
    ExpectStates(kFace, kHoverFace, kPressedFace);
    EXPECT_EQ(PixelAt(m_button, 0, 10), RGB(0x0A, 0x24, 0x6A));
    // The search area leaves out the one-pixel border, whose colour would count as ink. Half of
    // the 100 pixel width gives the 50.
    EXPECT_NEAR(InkOf(m_button, {1, 1, 99, 29}, kFace).CenterPoint().x, 50, 2);
}

TEST_F(AceBtnEx, AStripGivesTheButtonItsSizeAndAFramePerState)
{
    Create(m_button);
    SetStrip({kRed, kGreen, kBlue});
    EXPECT_EQ(m_button.GetClientRect(), CRect(0, 0, 40, 20));
    ExpectStates(kRed, kGreen, kBlue);
    EXPECT_TRUE(InkOf(m_button, m_button.GetClientRect(), kRed).IsRectEmpty()) << "no caption, no next frame";
}

TEST_F(AceBtnEx, AToggleWithTwoFramesShowsItsCheckAndNoHover)
{
    Create(m_button, BS_AUTOCHECKBOX);
    SetStrip({kRed, kGreen});
    ExpectStates(kRed, kRed, kGreen);

    m_button.SetCheck(BST_INDETERMINATE);
    // With two frames there is no picture for a third state, and indeterminate reads back as
    // checked.
    EXPECT_EQ(m_button.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(Shows(kGreen));
    Click(m_button);
    EXPECT_TRUE(PumpAppUntil([&] { return m_button.GetCheck() == BST_UNCHECKED; }));
    // One command, from the click alone: neither the abandoned press in ExpectStates nor SetCheck
    // adds another.
    EXPECT_THAT(m_host.Received(WM_COMMAND), testing::SizeIs(1));
}

TEST_F(AceBtnEx, AGroupMovesItsSelectionAndSaysSo)
{
    constexpr UINT kGroupMessage = WM_APP + 2;
    CEButtonGroup group{.notifyWindow = m_host, .notifyMessage = kGroupMessage};
    CAceBtnEx other;
    Create(m_button);
    Create(other, BS_PUSHBUTTON, 200);
    m_button.SetGroup(&group);
    other.SetGroup(&group);
    // The other button starts as the selected one, so that the click has something to deselect.
    group.Select(&other);

    Click(m_button);
    EXPECT_TRUE(PumpAppUntil([&] { return group.current == &m_button; }));
    EXPECT_TRUE(Shows(kPressedFace));
    EXPECT_EQ(PixelAt(other, 3, 3), kFace);
    EXPECT_THAT(m_host.Received(kGroupMessage),
                testing::ElementsAre(testing::Field(&MSG::wParam, CEButtonGroup::Deselected),
                                     testing::Field(&MSG::wParam, CEButtonGroup::Selected)));
    // The group is a local and m_button outlives it, so the button has to let go of it here.
    // Leaving also clears the selection it held.
    m_button.SetGroup(nullptr);
    EXPECT_EQ(group.current, nullptr);
}

TEST_F(AceBtnEx, ATransparentButtonRepaintsThroughItsParent)
{
    Create(m_button);
    m_button.SetTransparent(true);
    // Flushes pending painting first; what is due afterwards then comes from SetCheck alone.
    RedrawWindow(m_host, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_button.SetCheck(BST_CHECKED);
    CRect due;
    GetUpdateRect(m_host, due, FALSE);
    EXPECT_EQ(due, RectInParent(m_button));
}
