// scripts/wine runs this before the program it is given, until it answers 0.
//
// The first window of a Wine prefix starts the desktop process, and waits ten seconds for it. On a loaded machine, such
// as the emulated one with a test in each processor, that may not be enough: the program is then left without a display
// driver, and every window it makes fails. The services behind OLE and the file dialogs start just as slowly. Once this
// has opened a window and reached the service manager, both are up for the rest of the run.

#include <windows.h>

int main()
{
    HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    ::DestroyWindow(window);

    SC_HANDLE services = ::OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!services)
        return 2;
    ::CloseServiceHandle(services);
    return 0;
}
