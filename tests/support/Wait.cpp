#include "support/Wait.h"

#include "support/Pace.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace test
{
namespace
{
using Clock = std::chrono::steady_clock;

// Takes the steps from a thread timer, which every message loop dispatches.
class Script
{
public:
    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) {}
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    ~Script()
    {
        KillTimer(nullptr, m_timer);
        s_running = m_outer;
        MSG quit{};
        if (m_gaveUp)
            PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        else if (m_next < m_steps.size())
            ADD_FAILURE() << "The call ended before the step at line " << m_steps[m_next].line << ".";
    }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        try
        {
            if (s_running && !s_running->m_gaveUp)
                s_running->Advance();
        }
        catch (const std::exception& exception)
        {
            s_running->GiveUp(std::string("A step threw: ") + exception.what());
        }
    }

    void Advance()
    {
        const bool hasStep = m_next < m_steps.size();
        if (hasStep && m_steps[m_next].when())
        {
            m_deadline = Clock::now() + Patience();
            m_steps[m_next++].then();
            m_deadline = Clock::now() + Patience();
        }
        else if (Clock::now() > m_deadline)
        {
            GiveUp(hasStep ? "The step at line " + std::to_string(m_steps[m_next].line) + " waited in vain."
                           : "The call did not return after the last step.");
        }
    }

    void GiveUp(const std::string& reason)
    {
        ADD_FAILURE() << reason << " On the screen:\n" << DescribeWindows();
        m_gaveUp = true;
        EndMenu();
        PostQuitMessage(0);
    }

    static inline Script* s_running = nullptr;

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_gaveUp = false;
    Clock::time_point m_deadline = Clock::now() + Patience();
    Script* m_outer = std::exchange(s_running, this);
    UINT_PTR m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
};
} // namespace

void PumpPending()
{
    // Bounded, so that a window which keeps posting to itself cannot keep the caller from looking at it.
    constexpr int kMostMessages = 1000;
    MSG message{};
    for (int count = 0; count < kMostMessages && PeekMessage(&message, nullptr, 0, 0, PM_REMOVE); ++count)
    {
        if (message.message == WM_QUIT)
            return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition, const std::function<void()>& pump)
{
    constexpr DWORD kLookAgainMs = 5;
    const Clock::time_point deadline = Clock::now() + Patience();
    for (pump(); !condition(); pump())
    {
        if (Clock::now() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kLookAgainMs, QS_ALLINPUT);
    }
    return true;
}

Step When(std::function<bool()> condition, std::function<void()> action, int line)
{
    return {std::move(condition), std::move(action), line};
}

Step Then(std::function<void()> action, int line)
{
    return {[] { return true; }, std::move(action), line};
}

Step WhenShown(WindowQuery query, std::function<void(HWND)> action, int line)
{
    const auto found = std::make_shared<HWND>();
    const auto isShown = [found, wanted = std::move(query)] {
        *found = FindTopWindow(wanted);
        return *found && IsWindowEnabled(*found);
    };
    return {isShown, [found, act = std::move(action)] { act(*found); }, line};
}

void RunModal(const std::function<void()>& run, std::vector<Step> steps)
{
    Script script(std::move(steps));
    run();
}
} // namespace test
