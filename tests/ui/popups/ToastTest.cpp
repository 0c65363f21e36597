/*
 * Shows short notices as modal popups and checks where they stand, how they close and how they fit
 * their text. Most tests run DoModal or Show with a step that acts as the user; the notification
 * test creates the window without a loop and reads the messages left in the parent's queue. The
 * results and sizes are those of the real window, and the alignment is checked by calculation
 * alone.
 */
#include "Controls.h"
#include "mfc/dlg/ETostBox.h"
#include "ui/popups/Popups.h"

namespace test
{
namespace
{
using ToastTest = PopupTest;

// The centre of the parent, which covers 100 to 800 by 100 to 600.
constexpr CPoint kAnchor(450, 350);

TEST_F(ToastTest, ShowsItsNoticeCentredOnTheAnchor)
{
    CStatic list;
    // The list's centre is at (320, 400) on the screen, away from the parent's (450, 350), so a
    // toast centred on the parent instead would fail.
    list.Create("", WS_CHILD | WS_VISIBLE, CRect(20, 200, 420, 400), &m_parent);
    RunModal([&] { CETostBox::Show(m_parent, list); }, {OnPopup([&](HWND toast) {
                 SaveScreenshot(toast, "toast");
                 EXPECT_TRUE(IsCentredOn(toast, list));
                 EXPECT_GE(RectOf(toast).Width(), 200);
                 EXPECT_EQ(LabelText(toast, CETostBox::kTextId), "등록가능한 정보가 없습니다.");
                 EXPECT_TRUE(ShowsWholeText(toast, CETostBox::kTextId));
                 EXPECT_EQ(PixelAt(toast, RectOf(toast).Width() - 8, 5), RGB(0x00, 0x78, 0xD7));
                 PressKey(toast, VK_ESCAPE);
             })});
}

TEST_F(ToastTest, ClosesByEachPath)
{
    CWnd other;
    // A second window of the same thread, which can take the activation from the toast.
    other.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
    // Only Enter gives IDOK. The timer closes with 0, so a caller can tell that the time ran out
    // from a user who dismissed the toast.
    const std::pair<std::function<void(HWND)>, int> paths[] = {
        {[](HWND toast) { PressKey(toast, VK_RETURN); }, IDOK},
        {[](HWND toast) { PressKey(toast, VK_SPACE); }, IDCANCEL},
        {[](HWND toast) { PressKey(toast, VK_ESCAPE); }, IDCANCEL},
        {[&](HWND) { other.SetActiveWindow(); }, IDCANCEL},
        {[](HWND toast) { SetTimer(toast, 9, 1, nullptr); }, 0},
        {[](HWND toast) {
             MoveMouse(toast, {60, 15});
             PressMouse();
             ReleaseMouse();
         },
         IDCANCEL},
    };
    for (const auto& path : paths)
    {
        SCOPED_TRACE(&path - paths);
        CETostBox toast(nullptr, kAnchor);
        RunModal([&] { EXPECT_EQ(toast.DoModal(&m_parent), path.second); }, {OnPopup(path.first)});
        EXPECT_TRUE(m_parent.IsWindowEnabled());
    }
}

TEST_F(ToastTest, TellsTheNotifyWindowOfItsComingAndGoing)
{
    CETostBox toast(m_parent, kAnchor);
    ASSERT_TRUE(toast.Create(&m_parent, CETostBox::kStyle, 0, 0, 0, 0, 0));
    // Kept because the object has lost its handle once the window is destroyed.
    const HWND window = toast;
    toast.DestroyWindow();
    // Both notices wait in the queue in the order they were posted, so the creation has to come
    // out first.
    for (const WPARAM event : {WM_CREATE, WM_DESTROY})
    {
        MSG message{};
        ASSERT_TRUE(PeekMessage(&message, m_parent, WM_ETOST_NOTIFY, WM_ETOST_NOTIFY, PM_REMOVE));
        EXPECT_EQ(message.wParam, event);
        EXPECT_EQ(reinterpret_cast<HWND>(message.lParam), window);
    }
}

TEST_F(ToastTest, ALongTextWrapsAndALongerOneScrolls)
{
    for (const bool scrolls : {false, true})
    {
        CETostBox toast(nullptr, kAnchor);
        toast.SetText(Repeated("등록가능한 정보가 없습니다. ", scrolls ? 100 : 12).c_str());
        RunModal([&] { toast.DoModal(&m_parent); }, {OnPopup([&](HWND shown) {
                     SaveScreenshot(shown, scrolls ? "toast-scrolling" : "toast-long");
                     EXPECT_LE(toast.GetClientRect().Width(), 600);
                     // A client height of 200 is the limit: twelve repetitions stay off it, a
                     // hundred reach it and scroll.
                     EXPECT_EQ(toast.GetClientRect().Height() == 200, scrolls);
                     EXPECT_EQ(ShowsWholeText(shown, CETostBox::kTextId), !scrolls);
                     // When the text scrolls, the label sits in another window instead of directly
                     // in the toast.
                     EXPECT_EQ(GetParent(FindChild(shown, CETostBox::kTextId)) != shown, scrolls) << "the wrapper";
                     PressKey(shown, VK_ESCAPE);
                 })});
    }
}

TEST_F(ToastTest, AlignsAWindowAgainstAPoint)
{
    using namespace TostAlign;
    // The parent is 700 x 500, so centring takes off 350 and 250, and ending at the point takes
    // off the full size. In the last case StartsAt and Below win over Centre and Middle, and the
    // point stays as it is.
    const std::pair<UINT, CPoint> cases[] = {
        {Centre | Middle, {650, 750}},
        {EndsAt | Above, {300, 500}},
        {StartsAt | Centre | Below | Middle, {1000, 1000}},
    };
    for (const auto& [flags, corner] : cases)
        EXPECT_EQ(CETostBox::OffsetByAlign(flags, m_parent, {1000, 1000}), corner);
}

TEST_F(ToastTest, OpeningAndClosingLeavesNothingBehind)
{
    // Each round needs its own modal loop, as showing a toast blocks until the step has painted
    // and cancelled it.
    EXPECT_TRUE(LeaksNothing(
        Rounds(100), [&] { RunModal([&] { CETostBox::Show(m_parent, m_parent); }, {OnPopup(PaintAndCancel)}); }));
}
} // namespace
} // namespace test
