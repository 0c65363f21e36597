#include "thread/Timing.h"

#include "Exception.h"
#include "WinApp.h"

#include <windows.h>

// Unlike AfxPumpMessages it offers nothing to PreTranslateMessage, so Enter and Esc do not act on a dialog that is
// busy.
void EPumpMessages(unsigned limitMs)
{
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    MSG message{};
    while (GetTickCount64() < deadline && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        if (message.message == WM_QUIT)
            return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        AfxRethrowFromCallbacks([&] { DispatchMessageA(&message); });
    }
}

int64_t EGetTimeMs()
{
    constexpr int64_t kTicksBefore1970 = 116'444'736'000'000'000;
    constexpr int64_t kTicksPerMs = 10'000;

    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return ((int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) - kTicksBefore1970) / kTicksPerMs;
}

void ESleepFrom(int64_t startMs)
{
    constexpr int kWaitMs = 100;
    constexpr int kUnpumpedMs = 1000;
    constexpr DWORD kNapMs = 50;
    constexpr int kMessagesPerNap = 10;

    const int64_t deadline = startMs + kWaitMs;
    while (deadline - EGetTimeMs() > kUnpumpedMs)
    {
        SleepEx(kNapMs, TRUE);
        for (int handled = 0; handled < kMessagesPerNap && CWinThread::PumpMessage();)
            ++handled;
    }
    if (const int64_t rest = deadline - EGetTimeMs(); rest > 0)
        SleepEx(static_cast<DWORD>(rest), TRUE);
}
