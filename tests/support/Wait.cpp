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
            ADD_FAILURE() << "The call ended before " << DescribeNext() << ".";
    }

    // A tick of a timer that takes the steps. It is known by its number: the procedure that the message carries need
    // not be the one that was set.
    static bool IsTick(const MSG& message)
    {
        if (message.message != WM_TIMER || message.hwnd)
            return false;
        for (const Script* script = s_running; script; script = script->m_outer)
        {
            if (message.wParam == script->m_timer)
                return true;
        }
        return false;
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
            GiveUp(hasStep ? "The call waited in vain for " + DescribeNext() + "."
                           : "The call did not return after the last step.");
        }
    }

    // Steps written inside one assertion all carry the assertion's line, so the count tells them apart.
    [[nodiscard]] std::string DescribeNext() const
    {
        return "step " + std::to_string(m_next + 1) + " of " + std::to_string(m_steps.size()) + ", at line " +
               std::to_string(m_steps[m_next].line);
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
        // A step that pumps here goes on afterwards, so the next step must wait for it. Taken from in here, that step
        // would act before this one has finished: its click would come first. The loops of the code under test,
        // modal ones included, still take the steps.
        if (Script::IsTick(message))
            continue;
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
