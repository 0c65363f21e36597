#include "MessageLoop.h"

#include "WinApp.h"

#include <optional>

namespace
{
constexpr UINT kCaretTimer = 0x0118;

// Handles one message, and returns its number; nothing when the queue is empty.
std::optional<UINT> HandleNextMessage()
{
    MSG message{};
    bool taken = false;
    // Looking into the queue runs the handlers of messages that other threads sent.
    AfxRethrowFromCallbacks([&] {
        taken = PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);
        if (taken && message.message == WM_QUIT)
            PostQuitMessage(static_cast<int>(message.wParam));
        else if (taken)
            AfxDispatchMessage(message);
    });
    return taken ? std::optional(message.message) : std::nullopt;
}

// Returns false on WM_QUIT. `onIdle` returns whether it has more to do.
bool RunLoop(const std::function<bool()>& isOver, const std::function<bool(LONG)>& onIdle)
{
    bool hasIdleWork = true;
    LONG idleCount = 0;
    while (!isOver())
    {
        const std::optional<UINT> message = HandleNextMessage();
        if (message == UINT{WM_QUIT})
            return false;

        if (!message && hasIdleWork)
        {
            AfxRethrowFromCallbacks([&] { hasIdleWork = onIdle(idleCount++); });
        }
        else if (!message && !isOver())
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
        }
        else if (message && *message != WM_PAINT && *message != kCaretTimer)
        {
            // Not after painting: idle work that invalidates would keep the loop spinning.
            hasIdleWork = true;
            idleCount = 0;
        }
    }
    return true;
}
} // namespace

void AfxDispatchMessage(MSG& message)
{
    AfxRethrowFromCallbacks([&] {
        if (AfxGetApp()->PreTranslateMessage(&message))
            return;
        TranslateMessage(&message);
        DispatchMessage(&message);
    });
}

bool AfxRunModalLoop(HWND window, const std::function<bool()>& isDone)
{
    return RunLoop([&] { return !IsWindow(window) || (isDone && isDone()); },
                   [&](LONG count) { return SendMessage(window, WM_KICKIDLE, MSGF_DIALOGBOX, count) != 0; });
}

bool AfxPumpMessages(DWORD limitMs)
{
    const DWORD start = GetTickCount();
    std::optional<UINT> message;
    do
    {
        message = HandleNextMessage();
    } while (message && *message != WM_QUIT && GetTickCount() - start < limitMs);
    return message != UINT{WM_QUIT};
}

bool CWinThread::PumpMessage()
{
    return HandleNextMessage().value_or(WM_QUIT) != WM_QUIT;
}

int CWinThread::Run()
{
    RunLoop([] { return false; }, [this](LONG count) { return OnIdle(count); });
    MSG quit{};
    PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return static_cast<int>(quit.wParam);
}
