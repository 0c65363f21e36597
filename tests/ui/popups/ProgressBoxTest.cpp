/*
 * Runs the progress box mostly through its free functions, which share one current box kept in
 * g_hEProgressWnd. The usual order is create, which leaves the box hidden, init, which shows it
 * and disables the parent, then progress, and at last either hide or stop and wait. The fixture
 * remembers the parent's cursor so that each ending can be checked for restoring it.
 */
#include "mfc/dlg/EProgressBox.h"
#include "thread/ELock.h"
#include "ui/popups/Popups.h"

namespace test
{
namespace
{
using Box = CEProgressBox;

class ProgressBoxTest : public PopupTest
{
protected:
    // Starts from a known cursor, so a wait cursor found afterwards was left by a box.
    ProgressBoxTest() { SetCursor(LoadCursor(nullptr, IDC_CROSS)); }
    // Hides whatever box is current, so a test that ends with an open one doesn't hand it on to
    // the next.
    ~ProgressBoxTest() override { EProgressHide(nullptr); }

    HWND Start(int range = 5)
    {
        const HWND box = EProgressCreate(&m_parent);
        EProgressInit(box, range, "등록중 입니다.");
        return box;
    }

    // The cursor belongs to the window class, not to one window, so one left unrestored would show
    // on other windows of that class too.
    ULONG_PTR ParentCursor() { return GetClassLongPtr(m_parent, GCLP_HCURSOR); }

    void ExpectParentAsBefore()
    {
        EXPECT_TRUE(m_parent.IsWindowEnabled());
        EXPECT_EQ(ParentCursor(), m_parentCursor);
        EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    }

    // Read while the fixture is constructed, when the base class has already made the parent and
    // no box has changed its cursor.
    const ULONG_PTR m_parentCursor = ParentCursor();
};

bool Shows(HWND box, UINT id)
{
    return IsWindowVisible(FindChild(box, id));
}

LRESULT CALLBACK RefuseWindows(int code, WPARAM, LPARAM)
{
    // A nonzero answer to HCBT_CREATEWND makes the system refuse the window.
    return code == HCBT_CREATEWND;
}

TEST_F(ProgressBoxTest, RunsFromStartToClose)
{
    const HWND box = EProgressCreate(&m_parent);
    EXPECT_FALSE(IsWindowVisible(box));
    EXPECT_EQ(GetActiveWindow(), m_parent.m_hWnd);
    EXPECT_TRUE(IsCentredOn(box, m_parent));

    // A null handle stands for the current box. The percent sign has to reach the label unchanged,
    // so this text isn't taken as a format.
    EProgressInit(nullptr, kProgressNoBar, "100% 준비");
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_FALSE(m_parent.IsWindowEnabled() || Shows(box, Box::kBarId) || Shows(box, Box::kCloseId));
    EXPECT_NE(ParentCursor(), m_parentCursor);
    // While a box exists, creating returns that one instead of a second.
    EXPECT_EQ(EProgressCreate(&m_parent), box);
    EXPECT_EQ(LabelText(box, Box::kLabelId), "100% 준비");

    EProgressSetRange(box, 5);
    EProgressSet(box, "%s %d명 등록중 입니다.", "사원", 5);
    EXPECT_TRUE(Shows(box, Box::kBarId));
    EXPECT_EQ(LabelText(box, Box::kLabelId), "사원 5명 등록중 입니다.");
    EXPECT_EQ(EProgressSetOffset(box, 2), 2);
    SaveScreenshot(box, "progress-working");
    // 2 + 4 is limited to the range of 5.
    EXPECT_EQ(EProgressSetOffset(box, 4), 5);
    EProgressSet(box, 3);
    // Neither 0 nor the -2 sent below moves the bar, so the offset of 0 still reads 3. Going back
    // by 4 from there stops at 0.
    EProgressSet(box, 0);
    SendMessage(box, WM_EPROGRESS_SETPOS, static_cast<WPARAM>(-2), 0);
    EXPECT_EQ(EProgressSetOffset(box, 0), 3);
    EXPECT_EQ(EProgressSetOffset(box, -4), 0);

    EProgressHide(box);
    EXPECT_FALSE(IsWindow(box));
    ExpectParentAsBefore();
    EXPECT_EQ(GetActiveWindow(), m_parent.m_hWnd);
    // The handle is dead by now; the call has to answer 0 instead of touching a box.
    EXPECT_EQ(EProgressSetOffset(box, 1), 0);
    EXPECT_TRUE(IsWindow(EProgressCreate(&m_parent)));
    EProgressHide(nullptr);
    EXPECT_EQ(g_hEProgressWnd, nullptr);
}

TEST_F(ProgressBoxTest, APacerMovesTheBarAtOnceThenAtIntervalsAndCatchesUpAtTheEnd)
{
    constexpr int kSteps = 1000;
    const HWND box = Start(kSteps);
    {
        // The inner block ends the pacer's life, and its destructor moves the bar to the steps
        // held back so far. The first step shows at once; the loop then starts at 1 because that
        // step is already counted.
        EProgressPacer pacer(box);
        pacer.Step();
        EXPECT_EQ(EProgressSetOffset(box, 0), 1);
        for (int step = 1; step < kSteps; ++step)
            pacer.Step();
        EXPECT_LT(EProgressSetOffset(box, 0), kSteps) << "a thousand steps take less than the interval";
    }
    EXPECT_EQ(EProgressSetOffset(box, 0), kSteps);
}

TEST_F(ProgressBoxTest, StopTellsTheWorkerAndCloseTakesItsPlaceUntilTheUserPressesIt)
{
    const HWND box = Start(kProgressMarquee);
    SendMessage(box, WM_EPROGRESS_SHOWSTOP, TRUE, 0);
    const HWND stop = FindChild(box, Box::kStopId);
    EXPECT_EQ(RectIn(box, stop), CRect(208, 53, 268, 78));
    // The bar gives way to the stop button and ends 10 before it, at 198.
    EXPECT_EQ(RectIn(box, FindChild(box, Box::kBarId)), CRect(10, 56, 198, 76));
    SaveScreenshot(box, "progress-marquee");

    Click(stop);
    // The worker learns of the press from the return value of its next move, which is why the
    // condition keeps moving the bar.
    EXPECT_TRUE(PumpUntil([&] { return EProgressSetOffset(box, 1) == kProgressStopPressed; }));

    EProgressSet(box, "다운로드가 중지 되었습니다.");
    EProgressStop(box);
    // The wait blocks until the close button is pressed, so the press has to come from a step. The
    // lock must be free meanwhile, or other threads would be held up for as long as the user
    // takes.
    RunModal([&] { EProgressWait(box); }, {When([&] { return Shows(box, Box::kCloseId); },
                                                [&] {
                                                    EXPECT_EQ(g_EProgressLock.GetDepth(), 0);
                                                    EXPECT_FALSE(Shows(box, Box::kStopId) || Shows(box, Box::kBarId));
                                                    EXPECT_EQ(RectOf(FindChild(box, Box::kCloseId)), RectOf(stop));
                                                    SaveScreenshot(box, "progress-stopped");
                                                    Click(FindChild(box, Box::kCloseId));
                                                })});
    EXPECT_FALSE(IsWindow(box));
    ExpectParentAsBefore();
}

TEST_F(ProgressBoxTest, TheUserCannotCloseAWorkingBox)
{
    const HWND box = Start();
    PressKey(box, VK_ESCAPE);
    PressKey(box, VK_RETURN);
    PostMessage(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The close request was only posted; without pumping, the box would still stand simply because
    // nobody had read it.
    AfxPumpMessages();
    EXPECT_TRUE(IsWindow(box));
}

TEST_F(ProgressBoxTest, HoweverItEndsParentAndCursorAreRestored)
{
    const std::function<void(HWND)> ways[] = {
        [](HWND box) { SetTimer(box, Box::kCloseTimer, 1, nullptr); },
        [](HWND box) { DestroyWindow(box); },
        [](HWND) { EWindow::CloseAll(); },
        [](HWND box) {
            // Closing by the user works only once the work has been stopped, unlike in the test
            // above.
            EProgressStop(box);
            PostMessage(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
    };
    for (const auto& end : ways)
    {
        SCOPED_TRACE(&end - ways);
        const HWND box = Start();
        // Start has already initialised the box. A second time must not take the busy cursor for
        // the parent's own, or that is what would be restored.
        EProgressInit(box, 5, "started twice");
        end(box);
        ASSERT_TRUE(PumpAppUntil([&] { return !IsWindow(box); }));
        ExpectParentAsBefore();
    }
}

TEST_F(ProgressBoxTest, TwoBoxesMayEndInEitherOrder)
{
    const HWND first = Start();
    // EProgressCreate would return the first box again, so the second is made directly.
    const HWND second = Box::CreateSelfOwned(&m_parent);
    EProgressHide(first);
    EProgressHide(second);
    ExpectParentAsBefore();
}

TEST_F(ProgressBoxTest, ABoxOnTheStackGetsItsDataAndOutlivesItsWindow)
{
    struct Worker : Box
    {
        Worker() : Box(250, 90) {}
        // The two values sent to the box arrive here, and 40 + 2 becomes the result of DoModal.
        void SetData(WPARAM code, LPARAM value) override { SetResult(static_cast<int>(code + value)); }
    } worker;

    // Hiding destroys the window, but the object lives on the stack and must not be deleted with
    // it.
    RunModal([&] { EXPECT_EQ(worker.DoModal(nullptr), 42); }, {OnPopup([](HWND box) {
                 EProgressSetData(box, 40, 2);
                 EProgressHide(box);
             })});
}

TEST_F(ProgressBoxTest, WhenTheBoxCannotBeMadeTheOperationsDoNothing)
{
    // Installed after the fixture has made its parent, which would be refused too. It covers this
    // thread alone and ends with the test.
    const UniqueHook hook(SetWindowsHookEx(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId()));
    const HWND box = EProgressCreate(&m_parent);
    ASSERT_EQ(box, nullptr);

    EProgressInit(box, 5, "lost");
    EXPECT_EQ(EProgressSetOffset(box, 1), 0);
    EProgressStop(box);
    // Has to return at once, as no user could ever end this wait.
    EProgressWait(box);
    MSG message{};
    // A message posted to a null window lands in the thread's own queue, where it would be found
    // here.
    EXPECT_FALSE(PeekMessage(&message, nullptr, WM_EPROGRESS_STOP, WM_EPROGRESS_STOP, PM_REMOVE));
}

TEST_F(ProgressBoxTest, OpeningAndClosingLeavesNothingBehind)
{
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        const HWND box = Start();
        EProgressSetOffset(box, 2);
        EProgressHide(box);
    }));
}
} // namespace
} // namespace test
