#pragma once

// The state of the DLL or program that the framework is linked into. It needs no set-up.

#include <windows.h>

#include <cstdint>
#include <functional>

class CWinApp;
class CWnd;

HINSTANCE AfxGetInstanceHandle();
// Where dialog templates, bitmaps and strings are looked for.
HINSTANCE AfxGetResourceHandle();

// The newest application object, or a plain one when the program has none. Never null.
CWinApp* AfxGetApp();
// The application's main window, else the thread's active one; may be null.
CWnd* AfxGetMainWnd();

// Registers the class unless it is known; the framework unregisters it when the DLL is unloaded.
bool AfxRegisterClass(const WNDCLASS* windowClass);

// Destroys the windows the module created and lets go of those it subclassed. Unloading ends with this; ExitInstance
// calls it sooner when windows hold on to something that it is about to shut down.
void AfxDestroyAllWindows();

// Owned by CWnd::GetSafeOwner and titled with the application's name. Gets an icon to suit its buttons, if it has none.
int AfxMessageBox(const char* text, UINT type = MB_OK);

// Undone when the DLL is unloaded.
bool AfxSocketInit();

// Starts OLE. Under the loader lock, where that is not allowed, it has each export call start and end OLE instead.
bool AfxOleInit();
void AfxOleTerm();

// The whole of a DLL's DllMain. Loading runs InitInstance, whose failure fails the load. Unloading runs ExitInstance,
// then destroys the windows and classes that are left. At process exit it does neither: the libraries they need may
// be gone.
BOOL AfxDllMain(DWORD reason, const void* reserved) noexcept;
// True for the static destructors that run after such an exit.
bool AfxIsProcessExiting();

// The whole of an export: runs `body` and returns its result, or 0 after an exception, which goes to
// CWinApp::ReportException. The host's current directory and cursor are as before afterwards.
std::int64_t AfxCallExport(const std::function<std::int64_t()>& body) noexcept;
