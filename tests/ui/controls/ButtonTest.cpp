/*
 * Tests CEButton as push button, check box, radio button, tab and picture. Each test puts buttons
 * on the host window, works them by mouse or message, and then compares single pixels, sizes, and
 * the messages that the host has recorded. Changes that may take a moment are awaited by pumping
 * messages until the colour is right.
 */
#include "Host.h"
#include "mfc/EButton.h"
#include "res/resource.h"

using namespace test;
using Skin::Slot;
using testing::ElementsAre;

namespace
{
class Button : public ControlTest
{
protected:
    void Create(CEButton& button, DWORD style, int top = 10)
    {
        ASSERT_TRUE(button.Create("", kShown | style, CRect(10, top, 210, top + 30), &m_host, 7));
    }

    // Pumps after the click, so that the queued input has been handled before a test looks at the
    // result.
    static void Press(CEButton& button)
    {
        Click(button);
        PumpPending();
    }

    static Host::Message Event(WPARAM event, CWnd& button)
    {
        return {Host::kGroupMessage, event, reinterpret_cast<LPARAM>(&button)};
    }

    // Picks the group's events in a range of codes out of all that the host received. The range 0
    // to 1 leaves out the hover events 0x20000 and 0x20001.
    std::vector<Host::Message> Events(WPARAM first, WPARAM last) const
    {
        std::vector<Host::Message> events = m_host.commands;
        std::erase_if(events, [&](const Host::Message& event) {
            return event.message != Host::kGroupMessage || event.wParam < first || event.wParam > last;
        });
        return events;
    }

    void Join(CEButton& button) { button.SendMessage(WM_EBUTTON_SETGROUP, 0, reinterpret_cast<LPARAM>(&m_group)); }

    // Declared before m_button and so destroyed after it, because a joined button has been given
    // this address.
    CEButtonGroup m_group{.notifyWindow = m_host, .notifyMessage = Host::kGroupMessage};
    CEButton m_button;
};

TEST_F(Button, FollowsTheMouseThroughItsStatesAndTellsItsGroup)
{
    m_button.SetBackColors(kRed, kGreen, kBlue);
    Create(m_button, BS_PUSHBUTTON);
    Join(m_button);
    // The probe lies at half the height of the 30 pixel button, where no caption is in the way as
    // these buttons have none.
    const auto turns = [&](ARGB color) { return PumpUntil([&] { return ColorAt(m_button, 100, 15) == color; }); };
    EXPECT_TRUE(turns(kRed));

    MoveMouse(m_button, {20, 20});
    EXPECT_TRUE(turns(kBlue));
    EXPECT_EQ(m_group.hovered, &m_button);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    PressMouse();
    EXPECT_TRUE(turns(kGreen));

    // Released elsewhere: no click, and the keyboard focus that it now has does not light it.
    MoveMouse(m_host, {400, 300});
    ReleaseMouse();
    EXPECT_TRUE(turns(kRed));
    // The list must match in full: one event on entering and one on leaving, and no click from the
    // release outside.
    EXPECT_THAT(m_host.commands, ElementsAre(Event(0x20001, m_button), Event(0x20000, m_button)));
}

TEST_F(Button, TakesTheSkinUnlessCodeColouredItAndIsNeverBlackWhenDisabled)
{
    // The skin's other background colours are 0. The disabled button must therefore fall back to
    // red instead of drawing with 0.
    m_host.skin.emplace().AddItem(Skin::Item("CEButton").Colors(Skin::BackColors(kRed, 0, 0, 0)).Radius(8));
    CEButton own;
    own.SetBackColor(kGreen);
    Create(m_button, WS_DISABLED);
    Create(own, 0, 50);

    EXPECT_EQ(ColorAt(m_button, 100, 15), kRed);
    EXPECT_EQ(ColorAt(own, 100, 15), kGreen);
    // Host point 10, 10 is the button's top left corner. With a radius of 8 the host shows through
    // there; with 0 the button covers it.
    EXPECT_EQ(ColorAt(m_host, 10, 10), kHostBack) << "the corner is cut off";
    m_button.SetCornerRadius(0);
    EXPECT_EQ(ColorAt(m_host, 10, 10), 0xFFA0A0A0);
}

TEST_F(Button, CheckBoxTogglesAndItsParentHearsOfTheClick)
{
    Create(m_button, BS_AUTOCHECKBOX);
    m_button.SetBorderColors(kRed, kGreen, kRed);
    Press(m_button);
    EXPECT_EQ(m_button.GetCheck(), BST_CHECKED);
    // Pixel 2 lies on the frame of the box and pixel 8 on its mark.
    EXPECT_EQ(ColorAt(m_button, 2, 15), kRed);
    EXPECT_EQ(ColorAt(m_button, 8, 15), kGreen);
    EXPECT_EQ(m_host.commands.size(), 1U);
    // Gives the pressed background the same green as the mark, which must then change its colour
    // to stay visible.
    m_button.SendMessage(WM_ESKIN_SETCOLOR, static_cast<WPARAM>(Slot::BackPressed), kGreen);
    EXPECT_EQ(ColorAt(m_button, 8, 15), kOpaqueBlack) << "the mark never vanishes in the background";

    Press(m_button);
    EXPECT_EQ(m_button.GetCheck(), BST_UNCHECKED);
    // With the mark gone, its place has the same colour as the plain face further right.
    EXPECT_EQ(ColorAt(m_button, 8, 15), ColorAt(m_button, 100, 15));
}

TEST_F(Button, RadioButtonsOfAGroupHandTheSelectionOn)
{
    CEButton second;
    Create(m_button, BS_AUTORADIOBUTTON);
    // Starts as an ordinary Windows button and is taken over afterwards, which must turn its type
    // into owner-drawn.
    second.SubclassWindow(CreateWindow("Button", "", kShown | BS_RADIOBUTTON, 10, 50, 80, 30, m_host, {}, {}, {}));
    EXPECT_EQ(second.GetStyle() & BS_TYPEMASK, DWORD{BS_OWNERDRAW});
    Join(m_button);
    Join(second);
    m_button.SetCheck(BST_CHECKED);

    Press(second);
    // The second press hits a button that is already selected and must add no event to the two
    // expected.
    Press(second);
    EXPECT_THAT(Events(0, 1), ElementsAre(Event(0, m_button), Event(1, second)));
    EXPECT_EQ(m_button.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);

    second.DestroyWindow();
    // The group must not keep a pointer to a button that is gone.
    EXPECT_EQ(m_group.current, nullptr);
}

TEST_F(Button, PushButtonsOfAGroupActAsTabs)
{
    CEButton second;
    Create(m_button, 0);
    Create(second, 0, 50);
    m_button.SetBackColors(kRed, kGreen, kRed);
    // Selected before it joins, so joining must make it the group's current button.
    m_button.SetSelected(true);
    Join(m_button);
    Join(second);
    EXPECT_EQ(m_group.current, &m_button);
    EXPECT_EQ(ColorAt(m_button, 100, 15), kGreen);

    Press(second);
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(ColorAt(m_button, 100, 15), kRed);
}

TEST_F(Button, ShowsTheFrameOfItsStateAndTakesItsSize)
{
    const auto strip = LoadBitmapResource(IDB_CLOSE_BUTTON);
    // The strip holds three frames side by side, in the order normal, hovered, pressed.
    const CSize frame(ImageSize(strip.get()).cx / 3, ImageSize(strip.get()).cy);
    const CPoint probe(3, frame.cy / 2);
    const auto shows = [&](int index) {
        Gdiplus::Color expected;
        strip->GetPixel(index * frame.cx + probe.x, probe.y, &expected);
        return PumpUntil([&] { return ColorAt(m_button, probe.x, probe.y) == expected.GetValue(); });
    };
    Create(m_button, 0);
    m_button.SetImage(IDB_CLOSE_BUTTON);
    // A later call with 0 must leave the picture, and the size taken from it, in place.
    m_button.SetImage(0);
    EXPECT_EQ(m_button.GetClientRect().Size(), frame);

    EXPECT_TRUE(shows(0));
    MoveMouse(m_button, probe);
    EXPECT_TRUE(shows(1));
    // Sets the pressed state by message, without a mouse button being held.
    m_button.SendMessage(BM_SETSTATE, TRUE);
    EXPECT_TRUE(shows(2));
}

TEST_F(Button, StretchedFaceFollowsTheWidthWhateverItsFrameCount)
{
    for (int frames : {0, 1, 4}) // a quarter of the strip is just its two caps, with no middle to repeat
    {
        SCOPED_TRACE(frames);
        CEButton button;
        Create(button, 0);
        button.ApplySkinItem(
            Skin::Item()
                .Image({.resourceId = IDB_SCROLL_H, .frames = frames, .kind = EGPImage::Kind::Bitmap, .stretch = true})
                .Get());
        // The height comes from the picture, while the width stays as created.
        EXPECT_EQ(button.GetClientRect().Size(), CSize(200, 10));
        const ARGB body = ColorAt(button, 8, 5);
        button.MoveWindow(10, 10, 300, 10);
        // At a width of 300, pixel 292 is 8 from the right edge, just as the sample was 8 from the
        // left. Equal colours show that the body grew along.
        EXPECT_EQ(ColorAt(button, 292, 5), body);
    }
}

TEST_F(Button, ABorderLiesAroundTheFaceAndDoesNotShrinkAStretchedOne)
{
    Create(m_button, WS_BORDER);
    m_button.ApplySkinItem(
        Skin::Item().Image({.resourceId = IDB_SCROLL_H, .kind = EGPImage::Kind::Bitmap, .stretch = true}).Get());
    m_button.UpdateWindow();
    // The frame takes one pixel on each side, so 200 becomes 198, but the face keeps its full
    // height of 10.
    EXPECT_EQ(m_button.GetClientRect().Size(), CSize(198, 10));
}

TEST_F(Button, DrawsItsNewCaptionCentredOnWhatItsParentShows)
{
    // Calls CreateEx itself because the fixture's Create takes no extended style.
    m_button.CreateEx(WS_EX_TRANSPARENT, "Button", "", kShown, CRect(10, 10, 210, 40), &m_host, 7);
    m_button.SetWindowText("확인");
    EXPECT_EQ(ColorAt(m_button, 5, 5), kHostBack);
    // The searched area runs from 2 to 198, so its middle is the button's middle, 100; glyph
    // shapes may shift the ink by up to 3.
    EXPECT_NEAR(InkOf(m_button, {2, 2, 198, 28}).CenterPoint().x, 100, 3);
}
} // namespace
