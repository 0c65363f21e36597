// scripts/wine starts this before the program it is given, and waits until it prints "ready".
//
// The first window of a Wine prefix starts the desktop process, and waits ten seconds for it; the server closes the
// desktop again soon after the last program that uses it has ended. On a loaded machine, such as the emulated one with
// a test in each processor, ten seconds may not be enough: the program is then left without a display driver, and every
// window it makes fails. The services behind OLE and the file dialogs start just as slowly. So this opens a window,
// reaches the service manager, says so, and keeps the desktop in use until the prefix is ended.

#include <windows.h>

#include <cstdio>

int main()
{
    HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    SC_HANDLE services = ::OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!services)
        return 2;
    ::CloseServiceHandle(services);

    std::puts("ready");
    std::fflush(stdout);
    // Messages sent to every window reach this one too, so it answers them.
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageA(&message);
    return 0;
}
