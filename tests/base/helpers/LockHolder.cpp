// Takes the log's lock, says so through an event, and keeps the lock until it is ended.

#include <windows.h>

int main()
{
    constexpr DWORD kLongestHoldMs = 60'000;
    WaitForSingleObject(CreateMutexA(nullptr, FALSE, "QUARN_LOG_LOCK"), INFINITE);
    SetEvent(CreateEventA(nullptr, TRUE, FALSE, "LockHolderReady"));
    Sleep(kLongestHoldMs);
}
