// The smallest DLL on the framework, with the bad habits that the framework must make up for.

#include "Controls.h"
#include "Dialog.h"
#include "OleState.h"
#include "WinApp.h"

namespace
{
constexpr UINT kTemplate = 1;

class CProbeDialog : public CDialog
{
public:
    CProbeDialog() : CDialog(kTemplate) {}

private:
    // Binds the OK button to m_ok, so closing the dialog also has to unbind a control.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, IDOK, m_ok); }
    // Leaves the handler as an exception, which ends the modal loop and makes ShowDialog answer 0.
    void OnAbort() { throw std::runtime_error("Aborted"); }

    CButton m_ok;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeDialog, CDialog)
    ON_BN_CLICKED(IDABORT, &CProbeDialog::OnAbort)
END_MESSAGE_MAP()

class CSelfDeletingWnd : public CWnd
{
    void PostNcDestroy() override { delete this; }
};

// Tells the host through the environment, which outlives the DLL.
class CProbeApp : public CWinApp
{
    BOOL InitInstance() override
    {
        SetEnvironmentVariable("PROBE_STATE", "started");
        // The refusal is tested last, so OLE and sockets have been started and there is something
        // to clean up. With no buffer the call returns the size needed, 2 for "1", and 0 if the
        // variable is not set.
        return AfxOleInit() && AfxSocketInit() && !GetEnvironmentVariable("PROBE_REFUSES", nullptr, 0);
    }

    int ExitInstance() override
    {
        SetEnvironmentVariable("PROBE_STATE", "ended");
        AfxOleTerm();
        return 0;
    }
} theApp;

// Global, so the host window stays subclassed after the export returns and until the DLL goes.
CWnd g_hostSubclass;
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved)
{
    return AfxDllMain(reason, reserved);
}

extern "C" __declspec(dllexport) std::int64_t ShowDialog()
{
    return AfxCallExport([] {
        // The directory and the cursor are left changed on purpose here, and AfxCallExport has to
        // put them back for the host.
        SetCurrentDirectory("C:\\windows");
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        return CProbeDialog().DoModal();
    });
}

extern "C" __declspec(dllexport) std::int64_t LeaveWindowsBehind(HWND host)
{
    return AfxCallExport([host] {
        auto* const notice = new CSelfDeletingWnd;
        notice->CreateEx(0, nullptr, "Left behind", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
        // The timer may still be running when the DLL is unloaded. The result is a bool, so
        // success reaches the host as 1.
        return notice->SetTimer(1, USER_TIMER_MINIMUM) && g_hostSubclass.SubclassWindow(host);
    });
}

extern "C" __declspec(dllexport) std::int64_t HasOle()
{
    // Asks from inside an export, where OLE is expected to run.
    return AfxCallExport(IsOleRunning);
}
