#include "WinApp.h"

namespace
{
CWinApp* g_app = nullptr;
} // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BOOL CWinThread::PreTranslateMessage(MSG* message)
{
    // The walk does not go on to an owner: a popup's keys are none of its business.
    for (HWND window = message->hwnd; window;
         window = GetWindowLong(window, GWL_STYLE) & WS_CHILD ? GetParent(window) : nullptr)
    {
        CWnd* const object = CWnd::FromHandlePermanent(window);
        if (object && object->PreTranslateMessage(message))
            return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG)
{
    return FALSE;
}

CWinApp::CWinApp() : m_previous(std::exchange(g_app, this)) {}

CWinApp::~CWinApp()
{
    g_app = m_previous;
}

CString CWinApp::GetAppName()
{
    char path[MAX_PATH + 1] = "";
    GetModuleFileName(AfxGetInstanceHandle(), path, MAX_PATH);
    std::string_view name = path;
    name.remove_prefix(name.find_last_of('\\') + 1);
    return CString(name.substr(0, name.find_last_of('.')));
}

void CWinApp::ReportException(const char* what) noexcept
{
    OutputDebugString(what);
}

CWinApp* AfxGetApp()
{
    if (g_app)
        return g_app;
    static CWinApp plain;
    return &plain;
}
