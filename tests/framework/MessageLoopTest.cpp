/*
 * Runs message loops, sends and exports against windows whose handlers throw, and checks where the
 * exception ends up. A test puts a lambda or Throw under a message number, posts or sends that
 * message, and then runs a loop. If one of the framework's own loops dispatched the message, the
 * exception comes out of that loop and nothing is reported. With no such loop below it, as under a
 * host's loop, the text goes to the application object, which stores it for comparison. The last
 * tests cover idle counts, the pump's time limit and the main window pointer.
 */
#include "Frame.h"
#include "WinApp.h"
#include "support/AppPump.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

namespace
{
class ReportingApp : public CWinApp
{
public:
    void ReportException(const char* what) noexcept override { reports.emplace_back(what); }

    std::vector<std::string> reports;
};

// Runs the action that a test has set for a message, in place of the default processing.
class Scripted : public Frame
{
public:
    std::map<UINT, std::function<LRESULT(LPARAM)>> on;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The contains test comes first because on[message] would insert an empty function for an
        // unknown message, and calling that throws.
        return on.contains(message) ? on[message](lParam) : Frame::WindowProc(message, wParam, lParam);
    }
};

LRESULT Throw(LPARAM)
{
    throw std::range_error("thrown");
}

class MessageLoop : public testing::Test
{
protected:
    MessageLoop() { window.Open(); }

    ReportingApp app;
    Scripted window;
};

TEST_F(MessageLoop, AnExceptionReachesTheLoopThatDispatchedAndTheLoopCanGoOn)
{
    window.on[WM_APP] = Throw;
    window.PostMessage(WM_APP);
    window.PostMessage(WM_CLOSE);

    // The first run ends at WM_APP with WM_CLOSE still queued. The second run takes WM_CLOSE, so
    // it ends normally with the window gone.
    EXPECT_THROW(AfxRunModalLoop(window), std::range_error);
    EXPECT_TRUE(AfxRunModalLoop(window));
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_THAT(app.reports, ElementsAre());
}

TEST_F(MessageLoop, ALoopStartedLaterDoesNotTakeTheException)
{
    bool innerLoopRan = false;
    window.on[WM_APP] = Throw;
    window.on[WM_APP + 1] = [&](LPARAM) {
        window.SendMessage(WM_APP);
        // Gives the inner loop a message of its own to pump after the throw. The stored exception
        // must pass it by and come out of the outer loop.
        window.PostMessage(WM_NULL);
        return innerLoopRan = AfxPumpMessages();
    };
    window.PostMessage(WM_APP + 1);

    EXPECT_THROW(AfxPumpMessages(), std::range_error);
    EXPECT_TRUE(innerLoopRan);
}

TEST_F(MessageLoop, UnderAHostsLoopAnExceptionIsReportedAndAFailedPaintIsNotRepeated)
{
    // Uses up the first paint from opening, so that the throwing handler meets just the one paint
    // that Invalidate asks for.
    PumpPending();
    window.on[WM_PAINT] = Throw;
    window.Invalidate();
    PumpPending();
    EXPECT_THAT(app.reports, ElementsAre("thrown"));
}

TEST_F(MessageLoop, AWindowThatThrowsWhileBeingMadeIsNotMadeAndIsUnbound)
{
    Scripted failing;
    failing.on[WM_CREATE] = Throw;
    failing.on[WM_NCDESTROY] = Throw;
    failing.Open();
    EXPECT_EQ(failing.m_hWnd, nullptr);
    // One report is for WM_CREATE and one for WM_NCDESTROY, which the failed creation still sends.
    EXPECT_THAT(app.reports, ElementsAre("thrown", "thrown"));
}

class ThrowingAtItsEnd : public Scripted
{
    void PostNcDestroy() override { Throw(0); }
};

TEST_F(MessageLoop, AnExceptionAfterTheLastMessageStillReachesTheLoop)
{
    ThrowingAtItsEnd closing;
    closing.Open();
    closing.on[WM_NCDESTROY] = [](LPARAM) { return LRESULT{0}; }; // without passing it on
    closing.PostMessage(WM_CLOSE);

    EXPECT_THROW(AfxRunModalLoop(closing), std::range_error);
    EXPECT_EQ(closing.m_hWnd, nullptr);
    EXPECT_THAT(app.reports, ElementsAre());
}

TEST_F(MessageLoop, AnExportAnswersZeroAfterAnyException)
{
    window.on[WM_APP] = Throw;
    // 1LL << 40 does not fit in 32 bits, so this also shows that the answer is not cut.
    EXPECT_EQ(AfxCallExport([] { return 1LL << 40; }), 1LL << 40);
    EXPECT_EQ(AfxCallExport([]() -> int { throw 1; }), 0);
    EXPECT_EQ(AfxCallExport([&] { return window.SendMessage(WM_APP) + 5; }), 0);
    EXPECT_THAT(app.reports, ElementsAre("Unknown exception", "thrown"));
}

TEST_F(MessageLoop, IdleWorkGoesOnWhileItAsksForMore)
{
    std::vector<LPARAM> counts;
    window.on[WM_KICKIDLE] = [&](LPARAM count) {
        counts.push_back(count);
        return TRUE;
    };
    EXPECT_TRUE(AfxRunModalLoop(window, [&] { return !counts.empty() && counts.back() == 3; }));
    EXPECT_THAT(std::vector(counts.end() - 4, counts.end()), ElementsAre(0, 1, 2, 3));
}

TEST_F(MessageLoop, PumpingKeepsToItsTimeThoughMessagesKeepComing)
{
    // Handling the message posts the next one, so the queue never runs dry and just the limit of
    // 20 can end the pump.
    window.on[WM_APP] = [&](LPARAM) { return window.PostMessage(WM_APP); };
    window.PostMessage(WM_APP);
    EXPECT_TRUE(AfxPumpMessages(20));
}

TEST_F(MessageLoop, TheMainWindowIsForgottenWhenItGoes)
{
    app.m_pMainWnd = &window;
    window.DestroyWindow();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}
} // namespace
