#include "LogFixture.h"
#include "support/Pace.h"
#include "thread/ELock.h"
#include "thread/EThread.h"
#include "thread/Timing.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <thread>

namespace
{
using Thread = LogFixture;

class Worker : public CEThread
{
public:
    explicit Worker(std::function<void()> work) : m_work(std::move(work)) {}

    void Stop() override {}
    int Run() override
    {
        m_work();
        return 0;
    }

private:
    std::function<void()> m_work;
};

// A window that counts the WM_APP messages it gets, and with a non-zero wParam posts itself the next.
class Counter
{
public:
    Counter() : m_window(CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
        SetWindowLongPtrA(m_window.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
        count = 0;
    }

    void Post(bool forEver = false) const { PostMessageA(m_window.Get(), WM_APP, forEver, 0); }

    static inline std::atomic<int> count;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM forEver, LPARAM lParam)
    {
        if (message == WM_APP)
            ++count;
        if (message == WM_APP && forEver)
            PostMessageA(window, WM_APP, forEver, 0);
        return DefWindowProcA(window, message, forEver, lParam);
    }

    UniqueHandle<HWND, DestroyWindow> m_window;
};

TEST(Lock, CountsItsDepthAndIgnoresASurplusUnlock)
{
    CELock lock;
    lock.Unlock();
    {
        const CSingleLock outer(lock, "outer");
        const CSingleLock inner(lock, "inner");
        EXPECT_EQ(lock.GetDepth(), 2);
        EXPECT_EQ(lock.GetOwner(), "inner");
    }
    std::thread([&] { const CSingleLock other(lock); }).join();
    EXPECT_EQ(lock.GetDepth(), 0);
    EXPECT_EQ(lock.GetOwner(), "");
}

TEST(Timing, PumpStopsAtAQuitAndLeavesItInTheQueue)
{
    const Counter window;
    window.Post();
    PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 7, 0);
    window.Post();
    EPumpMessages(INFINITE);
    EXPECT_EQ(Counter::count, 1);

    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7U);
}

TEST(Timing, PumpReturnsFromAQueueThatNeverEmpties)
{
    const Counter window;
    window.Post(true);
    const ULONGLONG start = GetTickCount64();
    EPumpMessages();
    EXPECT_GE(GetTickCount64() - start, 100U);
}

TEST(Timing, SleepsUntilATenthOfASecondAfterTheStart)
{
    constexpr int kClockStepMs = 16;
    const int64_t start = EGetTimeMs();
    EXPECT_NEAR(start, _time64(nullptr) * 1000, 60000);
    ESleepFrom(start);
    EXPECT_GE(EGetTimeMs() - start, 100 - kClockStepMs);
    ESleepFrom(0); // long past: a negative wait must not become an endless one
}

TEST(Timing, ALongSleepHandlesMessages)
{
    const Counter window;
    window.Post();
    ESleepFrom(EGetTimeMs() + 1500);
    EXPECT_EQ(Counter::count, 1);
}

TEST_F(Thread, JoinHandlesMessagesAndAsksTheThreadToQuit)
{
    const Counter window;
    bool ended = false;
    Worker worker([&] {
        window.Post();
        for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0 || Counter::count == 0;)
            continue;
        ended = true;
    });
    ASSERT_TRUE(worker.Start());
    EXPECT_FALSE(worker.Start());
    worker.Join();
    EXPECT_TRUE(ended);
}

TEST_F(Thread, OnlyAThreadThatWasNeverClosedIsReported)
{
    for (const bool close : {true, false})
    {
        EXPECT_EQ(Logged(), "");
        Worker worker([] {});
        worker.Start();
        worker.Join();
        if (close)
            worker.Close();
    }
    EXPECT_EQ(Logged(), "##### ERROR: calling  CEThread::Close() SelfDel=0, Create=1, Close=0\r\n");
}

TEST_F(Thread, ASelfDeletingThreadDestroysItsObject)
{
    const UniqueKernelHandle destroyed(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::shared_ptr<void> signal(destroyed.Get(), SetEvent);
    (new Worker([held = std::move(signal)] {}))->Start(true);
    EXPECT_EQ(WaitForSingleObject(destroyed.Get(), static_cast<DWORD>(test::Patience().count())), WAIT_OBJECT_0);
}
} // namespace
