// The entry point of every test program: GoogleTest, with a time-out on each test and a report of where a crash was.

#include "support/Pace.h"

#include <windows.h>

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <span>

namespace
{
constexpr UINT kCrashed = 70;
constexpr UINT kTimedOut = 71;

// Ends the process at once, without destructors or exit handlers, which could hang or crash again
// in a broken process. Output must be flushed first, since TerminateProcess would lose what is
// buffered. The abort satisfies [[noreturn]], as TerminateProcess is not declared so.
[[noreturn]] void Abandon(UINT exitCode)
{
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), exitCode);
    std::abort();
}

// Starts a one-shot timer for each test and removes it when the test ends. The callback comes on a
// thread of the system's pool, so it fires even while the test's own thread is stuck.
class Watchdog : public testing::EmptyTestEventListener
{
    static constexpr int kPatiencesPerTest = 20;

    void OnTestStart(const testing::TestInfo&) override
    {
        // The timer takes milliseconds: a patience of 5000 gives a test 100000, or 100 seconds.
        const auto limit = static_cast<DWORD>(test::Patience().count() * kPatiencesPerTest);
        CreateTimerQueueTimer(&m_timer, nullptr, OnTimeOut, nullptr, limit, 0, WT_EXECUTEONLYONCE);
    }

    // INVALID_HANDLE_VALUE makes the deletion wait for a callback that is already running.
    void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, m_timer, INVALID_HANDLE_VALUE); }

    static void CALLBACK OnTimeOut(void*, BOOLEAN)
    {
        std::puts("[ TIME-OUT ] The test hangs.");
        Abandon(kTimedOut);
    }

    HANDLE m_timer = nullptr;
};

std::filesystem::path PathOf(HMODULE module)
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

HMODULE ModuleAt(const void* address)
{
    HMODULE module = nullptr;
    // The reference count stays as it is, so the handle must not be freed. An address outside the
    // loaded modules leaves null.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    return module;
}

bool IsOwnCode(const void* address)
{
    wchar_t system[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(system, MAX_PATH);
    const HMODULE module = ModuleAt(address);
    // Code counts as ours when its module lies outside the Windows directory, compared without
    // case. An address in no module, such as a jump through a bad pointer, does not count; that
    // crash is left to the unhandled-exception filter.
    return module && _wcsnicmp(PathOf(module).c_str(), system, length) != 0;
}

// The addresses are those that addr2line takes.
LONG CALLBACK ReportCrash(EXCEPTION_POINTERS* crash)
{
    std::printf("[  CRASH   ] Exception %08lX at %p\n", crash->ExceptionRecord->ExceptionCode,
                crash->ExceptionRecord->ExceptionAddress);
    std::array<void*, 40> frames{};
    const int count = CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
    for (void* frame : std::span(frames).first(count))
        std::printf("    %p %ls\n", frame, PathOf(ModuleAt(frame)).filename().c_str());
    Abandon(kCrashed);
}

// System frames swallow some crashes, so those in our own code are caught before any frame sees them.
LONG CALLBACK CatchOwnCrash(EXCEPTION_POINTERS* crash)
{
    switch (crash->ExceptionRecord->ExceptionCode)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        // ReportCrash ends the process, so the first branch does not return. The others let the
        // normal search for a handler go on.
        return IsOwnCode(crash->ExceptionRecord->ExceptionAddress) ? ReportCrash(crash) : EXCEPTION_CONTINUE_SEARCH;
    default:
        return EXCEPTION_CONTINUE_SEARCH;
    }
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    AddVectoredExceptionHandler(TRUE, CatchOwnCrash);
    // Takes what no frame has handled, such as other exception codes or a crash inside a system
    // library.
    SetUnhandledExceptionFilter(ReportCrash);
    return RUN_ALL_TESTS();
}
