/*
 * Opens CEDialog windows under a skin of plain colours and checks the frame, caption, buttons and
 * shape by their pixels, and the closing, tray and child behaviour by messages and counters. The
 * fixture registers the skin first. Tests change it before Open, and reach the dialog's skin
 * through GetSkin once it is open. Skinned logs the order of its callbacks in one string and can
 * refuse to close.
 */
#include "mfc/dlg/EDialog.h"

#include "Host.h"
#include "resource.h"

using namespace test;

namespace
{
constexpr UINT kTrayMessage = WM_APP + 1;

class Skinned : public CEDialog
{
public:
    // The owner and template are kept because the window is not created until Open, or DoModal, is
    // called.
    explicit Skinned(CWnd& owner, UINT templateId = IDD_CAPTIONED)
        : CEDialog(templateId, &owner), m_owner(owner), m_template(templateId)
    {
    }
    ~Skinned() override { ++destroyed; }

    void Open()
    {
        Create(m_template, &m_owner);
        ShowWindow(SW_SHOW);
    }

    using CEDialog::m_autoDelete;
    using CEDialog::m_hideOnMinimize;
    using CEDialog::m_minimizeButton;
    using CEDialog::m_settingsButton;
    using CEDialog::m_trayIcon;

    // Static, so that it can still be read after a dialog has deleted itself.
    static inline int destroyed = 0;
    CEButton button;
    std::string events;
    bool mayClose = true;

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        // The button is bound for the popup template alone, since DDX_Control fails when the
        // template has no such control.
        if (m_template == IDD_POPUP)
            DDX_Control(exchange, IDC_BUTTON, button);
    }
    void InitControls() override { events += "init "; }
    void LayoutControls() override { events += "layout "; }
    void OnSettings() override { events += "settings "; }
    void OnTrayMenu() override { events += "menu "; }
    bool RemoveTrayIcon(bool requested) override
    {
        // A refusal counts only when removal is requested. With requested false the base class
        // runs regardless, so destroying the window cannot be held up.
        return (mayClose || !requested) && CEDialog::RemoveTrayIcon(requested);
    }

    CWnd& m_owner;
    UINT m_template;
};

class EDialog : public testing::Test
{
protected:
    EDialog()
    {
        m_skin.SetCaptionHeight(32);
        m_skin.SetColor(SkinColor::Window, ToArgb(kGreen));
        m_skin.SetColor(SkinColor::Caption, ToArgb(kBlue));
        m_skin.SetColor(SkinColor::Frame, ToArgb(kRed));
    }

    OwnSkins m_skins;
    CESkin& m_skin = ESkin::Register("CEDialog").skin;
    Host m_host;
    Skinned m_dialog{m_host};
};

// Lies inside the 32 pixel caption, clear of the frame line and left of the close button at 276,
// so whatever differs from the caption colour is the title.
constexpr CRect kTitleArea(4, 4, 250, 30);
} // namespace

TEST_F(EDialog, ReplacesTheSystemFrameWithTheSkins)
{
    m_skin.SetSize({400, 250});
    m_dialog.Open();

    // The client area is as large as the whole window, so the skin paints the frame too. The
    // caption covers rows 0 to 31, and the frame is a single line.
    EXPECT_EQ(m_dialog.GetClientRect(), CRect(0, 0, 400, 250));
    EXPECT_EQ(PixelAt(m_dialog, 300, 31), kBlue);
    EXPECT_EQ(PixelAt(m_dialog, 300, 32), kGreen);
    for (const CPoint edge : {CPoint(200, 0), CPoint(0, 100), CPoint(399, 100), CPoint(200, 249)})
        EXPECT_EQ(PixelAt(m_dialog, edge.x, edge.y), kRed) << edge.x << ',' << edge.y;
    EXPECT_EQ(PixelAt(m_dialog, 398, 248), kGreen);
}

TEST_F(EDialog, WithoutASkinItIsWhiteWithAGreyLineAndHasTheSystemsCaptionHeight)
{
    // Cleared before Open, so that the dialog finds no registered skin and falls back to its
    // defaults.
    g_ESkinList.clear();
    m_dialog.Open();
    EXPECT_EQ(PixelAt(m_dialog, 150, 100), kWhite);
    EXPECT_EQ(PixelAt(m_dialog, 0, 100), RGB(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(m_dialog.GetSkin()->GetCaptionHeight(), GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(EDialog, ABackgroundImageLiesInTheMiddle)
{
    m_skin.SetImage(SkinImage::Background, IDB_SCROLL_H); // any picture will do: this one is 80 x 10
    m_dialog.Open();
    // An 80 x 10 picture centred at (150, 100) covers 110 to 190 and 95 to 105. That is the middle
    // of the entire 300 x 200 window, not of the part below the caption.
    EXPECT_EQ(InkOf(m_dialog, {10, 40, 290, 190}, kGreen), CRect(110, 95, 190, 105));
}

TEST_F(EDialog, TitleIsTakenOnceAndFollowsTheSkin)
{
    m_dialog.Open();
    const CRect title = InkOf(m_dialog, kTitleArea, kBlue);
    EXPECT_GT(title.Width(), 50);
    EXPECT_NEAR(title.CenterPoint().y, 16, 2);

    // The painted title was taken when the dialog opened, so the new text must not change its
    // width.
    m_dialog.SetWindowText("i");
    m_dialog.GetSkin()->SetTitleAlign(Gdiplus::StringAlignmentCenter);
    m_dialog.Invalidate();
    const CRect centred = InkOf(m_dialog, kTitleArea, kBlue);
    EXPECT_NEAR(centred.Width(), title.Width(), 2);
    EXPECT_NEAR(centred.CenterPoint().x, 150, 4);

    // A title size of -1 leaves the title out altogether.
    m_dialog.GetSkin()->SetTitleSize(-1);
    m_dialog.Invalidate();
    EXPECT_TRUE(InkOf(m_dialog, kTitleArea, kBlue).IsRectEmpty());
}

TEST_F(EDialog, EachShapeCutsItsOwnCorners)
{
    const struct
    {
        SkinShape shape;
        int radius;
        bool topCorner;
        bool bottomCorner;
    } cases[] = {
        {SkinShape::None, 16, true, true},      {SkinShape::RoundTop, 16, false, true},
        {SkinShape::Painted, 16, false, false}, {SkinShape::RoundBottom, 16, true, false},
        {SkinShape::Round, 16, false, false},   {SkinShape::Round, 0, true, true},
    };
    for (const auto& [shape, radius, topCorner, bottomCorner] : cases)
    {
        SCOPED_TRACE(static_cast<int>(shape));
        m_skin.SetShape(shape);
        m_skin.SetRadius(radius);
        // A new dialog for each case, so that it opens with the shape and radius just set.
        Skinned dialog(m_host);
        dialog.Open();
        // (0, 0) and (299, 199) are opposite corners of the 300 x 200 window. The edge points
        // below must stay covered whatever the shape. A radius of 0 keeps even Round square.
        EXPECT_EQ(Covers(dialog, 0, 0), topCorner);
        EXPECT_EQ(Covers(dialog, 299, 199), bottomCorner);
        EXPECT_TRUE(Covers(dialog, 299, 100) && Covers(dialog, 150, 199));
    }
}

TEST_F(EDialog, CornersThatTheSystemRoundsNeverGetARegion)
{
    m_skin.SetShape(SkinShape::SystemRound);
    m_dialog.Open();
    m_dialog.MoveWindow(100, 100, 400, 300);
    CRect box;
    // ERROR means that the window has no region. That must hold exactly when the skin's radius is
    // 0, which lets the test run whether or not the system rounds corners itself.
    EXPECT_EQ(GetWindowRgnBox(m_dialog, box) == ERROR, m_dialog.GetSkin()->GetRadius() == 0);
}

TEST_F(EDialog, CaptionButtonsLineUpFromTheRightAndFollowTheWidth)
{
    // The optional buttons must exist before Open, which creates their windows along with the
    // dialog.
    m_dialog.m_minimizeButton = std::make_unique<CEButton>();
    m_dialog.m_settingsButton = std::make_unique<CEButton>();
    m_dialog.m_hideOnMinimize = true;
    m_skin.SetRadius(0);
    m_dialog.Open();
    EXPECT_EQ(RectInParent(FindChild(m_dialog, IDCANCEL)), CRect(276, 7, 294, 25));

    m_dialog.MoveWindow(100, 100, 500, 300);
    // Changes the position but not the size, so it must not lay out the controls again: the log
    // below shows one layout for opening and one for the wider window.
    m_dialog.MoveWindow(120, 100, 500, 300);
    EXPECT_EQ(RectInParent(FindChild(m_dialog, IDCANCEL)), CRect(476, 7, 494, 25));
    // The buttons are 18 wide and 20 apart, 6 from the right edge: close at 476, one slot at 456,
    // settings at 436.
    EXPECT_EQ(RectInParent(*m_dialog.m_settingsButton), CRect(436, 7, 454, 25));
    EXPECT_EQ(PixelAt(m_dialog, 499, 200), kRed);

    Click(*m_dialog.m_settingsButton);
    Click(*m_dialog.m_minimizeButton);
    EXPECT_TRUE(PumpAppUntil([&] { return !m_dialog.IsWindowVisible(); }));
    EXPECT_EQ(m_dialog.events, "init layout layout settings ");
}

TEST_F(EDialog, ControlsGetTheSkinsColoursAndFont)
{
    m_skin.SetFont("굴림", 15);
    m_skin.AddItem(Skin::Item(IDC_BUTTON).Colors(Skin::BackColors(0xFF123456)));
    m_skin.SetColor(SkinColor::BorderHover, 0xFFABCDEF);
    Skinned dialog(m_host, IDD_POPUP);
    dialog.Open();

    EXPECT_EQ(PixelAt(dialog.button, 4, 4), RGB(0x12, 0x34, 0x56));
    LOGFONT font{};
    GetObject(dialog.button.CWnd::GetFont(), sizeof(font), &font);
    // 15 points at 96 dots per inch are 15 x 96 / 72 = 20 pixels; the minus sign asks for
    // character height.
    EXPECT_EQ(font.lfHeight, -20);

    Skin::_COLORS colors;
    // The message copies the full set of colours and answers 1; an index of 0 is answered with 0.
    EXPECT_EQ(dialog.SendMessage(WM_ESKIN_GETCOLOR, kAllSkinColors, reinterpret_cast<LPARAM>(&colors)), 1);
    EXPECT_EQ(colors[Skin::Slot::BorderHover], 0xFFABCDEF);
    EXPECT_EQ(dialog.SendMessage(WM_ESKIN_GETCOLOR, 0, reinterpret_cast<LPARAM>(&colors)), 0);
}

TEST_F(EDialog, TheCloseButtonEndsAModalDialogAndTellsTheParentOnce)
{
    INT_PTR result = 0;
    // DoModal blocks until the dialog ends, so the click has to come from a step that runs once
    // the window is shown.
    RunModal([&] { result = m_dialog.DoModal(); }, {WhenShown({.className = kDialogClass}, [&](HWND shown) {
                 EXPECT_THAT(g_EDialogList, testing::ElementsAre(&m_dialog));
                 Click(FindChild(shown, IDCANCEL));
             })});

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(g_EDialogList, testing::IsEmpty());
    const std::vector<MSG> notices = m_host.Received(WM_EDIALOG_TRAYREMOVED);
    ASSERT_EQ(notices.size(), 1U);
    // The cast to CEDialog comes first because the notice carries the address of that base class.
    EXPECT_EQ(notices[0].lParam, reinterpret_cast<LPARAM>(static_cast<CEDialog*>(&m_dialog)));
}

TEST_F(EDialog, AModelessDialogMayRefuseToCloseAndDeletesItselfWhenItDoes)
{
    m_dialog.Open();
    // Allocated with new because it deletes itself on closing; the pointer must not be used after
    // the second IDCANCEL.
    auto* dialog = new Skinned(m_host);
    dialog->m_autoDelete = true;
    dialog->mayClose = false;
    dialog->Open();
    // Reset just before the steps that count, since dialogs of other tests add to the same
    // counter.
    Skinned::destroyed = 0;

    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    ASSERT_EQ(Skinned::destroyed, 0);
    dialog->mayClose = true;
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(Skinned::destroyed, 1);
    EXPECT_THAT(g_EDialogList, testing::ElementsAre(&m_dialog));
}

TEST_F(EDialog, AnswersItsTrayIconAndRemovesItWithTheWindow)
{
    m_dialog.Open();
    NOTIFYICONDATA& tray = m_dialog.m_trayIcon.emplace();
    tray.cbSize = sizeof(tray);
    tray.hWnd = m_dialog;
    tray.uCallbackMessage = kTrayMessage;
    // A copy, because the dialog destroys the icon with its window and the shared system icon must
    // not be destroyed.
    const HICON icon = tray.hIcon = CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
    // Hidden first, so that the double click visibly brings it back.
    m_dialog.ShowWindow(SW_HIDE);

    m_dialog.SendMessage(kTrayMessage, 0, WM_RBUTTONDOWN);
    m_dialog.SendMessage(kTrayMessage, 0, WM_LBUTTONDBLCLK);
    EXPECT_THAT(m_dialog.events, testing::EndsWith("menu "));
    EXPECT_TRUE(m_dialog.IsWindowVisible());

    DestroyWindow(m_dialog.m_hWnd);
    EXPECT_FALSE(m_dialog.m_trayIcon);
    // Copying a destroyed icon fails, which shows that the handle was released.
    EXPECT_EQ(CopyIcon(icon), nullptr);
}

TEST_F(EDialog, AChildHasNoCaptionButtonAndPassesPressesToItsParent)
{
    Skinned child(m_host, IDD_CHILD);
    child.Open();
    EXPECT_EQ(FindChild(child, IDCANCEL), nullptr);
    EXPECT_THAT(g_EDialogList, testing::IsEmpty());
    Click(child);
    // The press is forwarded to the parent, and exactly one must arrive.
    EXPECT_TRUE(PumpAppUntil([&] { return m_host.Received(WM_LBUTTONDOWN).size() == 1; }));
}

TEST_F(EDialog, OpeningAndClosingLeavesNothingBehind)
{
    m_skin.SetFont("굴림", 10);
    // The shape, font and images make each round create regions and graphics objects that have to
    // be released again.
    m_skin.SetShape(SkinShape::Painted);
    m_skin.SetImage(SkinImage::Caption, IDB_CAPTION);
    m_skin.SetImage(SkinImage::CloseButton, IDB_CLOSE_BUTTON);
    m_skin.SetImage(SkinImage::IconPng, IDP_TOAST);
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        Skinned dialog(m_host, IDD_POPUP);
        dialog.Open();
        // Paints within the round, so that what painting allocates is measured too.
        dialog.UpdateWindow();
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
        m_host.Forget();
    }));
}
