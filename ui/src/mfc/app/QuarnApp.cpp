#include "mfc/app/QuarnApp.h"

#include "mfc/EWindow.h"
#include "mfc/app/InitGDIPlus.h"
#include "mfc/app/RegistryEx.h"
#include "mfc/gdiplus/EGPFont.h"
#include "util/Library.h"
#include "util/QuarnLog.h"

UniqueHook g_EMessageHook;

namespace
{
using IdleExport = void WINAPI(LONG count);
using FilterExport = BOOL WINAPI(MSG* message);

void ResetFileDialogState()
{
    constexpr DWORD kNoStyle = 0xFFFFFFFF;
    if (CRegistryEx::ReadFileDialogState() == 0)
        return;
    CRegistryEx::WriteFileDialogValue("OpenState", 0);
    CRegistryEx::WriteFileDialogValue("Style", kNoStyle);
}
} // namespace

IMPLEMENT_DYNAMIC(CQuarnApp, CWinApp)

BOOL CQuarnApp::InitInstance()
{
    CWinApp::InitInstance();
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (!AfxOleInit())
        return FALSE;

    g_GdiPlus.Start();
    ResetFileDialogState();
    return TRUE;
}

int CQuarnApp::ExitInstance()
{
    EWindow::CloseAll();
    AfxDestroyAllWindows(); // the rest may hold pictures, which must go before GDI+ does
    ReleaseEGPFonts();
    g_EMessageHook.Reset();
    g_GdiPlus.Stop();
    AfxOleTerm();
    return CWinApp::ExitInstance();
}

BOOL CQuarnApp::OnIdle(LONG count)
{
    ELogPrint("==> IDLE: %d", static_cast<int>(count));
    if (CWinApp::OnIdle(count))
        return TRUE;

    for (const HINSTANCE module : m_modules)
    {
        if (auto* onIdle = EFindFunction<IdleExport>(module, "DLLOnIdle"))
            onIdle(count);
    }
    return FALSE;
}

BOOL CQuarnApp::PreTranslateMessage(MSG* message)
{
    if (CWinApp::PreTranslateMessage(message))
        return TRUE;

    bool taken = false;
    for (const HINSTANCE module : m_modules)
    {
        if (auto* filter = EFindFunction<FilterExport>(module, "DLLFilterMsg"))
            taken |= filter(message) != FALSE;
    }
    return taken;
}
