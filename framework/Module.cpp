#include <winsock2.h>

#include "Module.h"

#include "SavedDirectory.h"
#include "WinApp.h"
#include "WindowBinder.h"

#include <ole2.h>
#include <vector>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{
enum class Phase
{
    Running,
    Loading, // under the loader lock
    Unloaded,
    ProcessExiting,
};

enum class Ole
{
    Off,
    Started,
    PerExport,
};

// Plain values, so that static constructors and destructors may use them in any order.
Phase g_phase = Phase::Running;
Ole g_ole = Ole::Off;
bool g_socketsStarted = false;

struct RegisteredClass
{
    ATOM atom;
    HINSTANCE instance;
};

std::vector<RegisteredClass>& RegisteredClasses()
{
    static std::vector<RegisteredClass> classes;
    return classes;
}

// What an export borrows from the host's thread.
class ExportScope
{
public:
    ExportScope() = default;
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;
    ~ExportScope()
    {
        if (m_startedOle)
            OleUninitialize();
        SetCursor(m_cursor);
    }

private:
    CSavedDirectory m_directory;
    HCURSOR m_cursor = GetCursor();
    bool m_startedOle = g_ole == Ole::PerExport && SUCCEEDED(OleInitialize(nullptr));
};

void Unload()
{
    if (std::exchange(g_phase, Phase::Unloaded) == Phase::Unloaded)
        return;

    AfxReportExceptions([] { AfxGetApp()->ExitInstance(); });
    AfxReportExceptions(AfxDestroyAllWindows);
    // The system does not forget a DLL's classes by itself.
    for (const auto [atom, instance] : std::exchange(RegisteredClasses(), {}))
        UnregisterClass(MAKEINTATOM(atom), instance);
    if (std::exchange(g_socketsStarted, false))
        WSACleanup();
}

// The DLL keeps hearing of every thread's end, since its run-time clean-up gives the thread's state back then. It
// could not opt out anyway: the system refuses that to a DLL with a TLS directory, which every MinGW DLL has.
bool Load()
{
    g_phase = Phase::Loading;
    bool started = false;
    AfxReportExceptions([&] { started = AfxGetApp()->InitInstance(); });
    g_phase = Phase::Running;

    if (!started)
        Unload();
    return started;
}
} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

CWnd* AfxGetMainWnd()
{
    CWnd* const main = AfxGetApp()->m_pMainWnd;
    return main ? main : CWnd::GetActiveWindow();
}

bool AfxRegisterClass(const WNDCLASS* windowClass)
{
    WNDCLASS known{};
    if (GetClassInfo(windowClass->hInstance, windowClass->lpszClassName, &known))
        return true;

    const ATOM atom = RegisterClass(windowClass);
    if (atom)
        RegisteredClasses().push_back({atom, windowClass->hInstance});
    return atom != 0;
}

void AfxDestroyAllWindows()
{
    CWindowBinder::Get().ReleaseAll();
}

int AfxMessageBox(const char* text, UINT type)
{
    if (!(type & MB_ICONMASK))
    {
        const UINT buttons = type & MB_TYPEMASK;
        type |= buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    return MessageBox(GetSafeHwnd(CWnd::GetSafeOwner()), text, CWinApp::GetAppName(), type);
}

bool AfxSocketInit()
{
    WSADATA details{};
    g_socketsStarted = g_socketsStarted || WSAStartup(MAKEWORD(2, 2), &details) == 0;
    return g_socketsStarted;
}

bool AfxOleInit()
{
    if (g_phase == Phase::Loading)
        g_ole = Ole::PerExport;
    else if (g_ole != Ole::Started && SUCCEEDED(OleInitialize(nullptr)))
        g_ole = Ole::Started;
    return g_ole != Ole::Off;
}

void AfxOleTerm()
{
    if (std::exchange(g_ole, Ole::Off) == Ole::Started)
        OleUninitialize();
}

BOOL AfxDllMain(DWORD reason, const void* reserved) noexcept
{
    if (reason == DLL_PROCESS_ATTACH)
        return Load();

    if (reason == DLL_PROCESS_DETACH && reserved)
    {
        g_phase = Phase::ProcessExiting;
        CWindowBinder::Get().UnbindAll(); // or destructors would destroy the windows
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        Unload();
    }
    return TRUE;
}

bool AfxIsProcessExiting()
{
    return g_phase == Phase::ProcessExiting;
}

std::int64_t AfxCallExport(const std::function<std::int64_t()>& body) noexcept
{
    std::int64_t result = 0;
    AfxReportExceptions([&] {
        const ExportScope scope;
        std::int64_t unconfirmed = 0; // a callback's exception only surfaces once the body has returned
        AfxRethrowFromCallbacks([&] { unconfirmed = body(); });
        result = unconfirmed;
    });
    return result;
}
