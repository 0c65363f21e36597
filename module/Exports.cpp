// The DLL's entry point and its eight exports. api/ZupImport.h says what each is for.

#include "Export/ExportDataDlg.h"
#include "Export/ExportDlg.h"
#include "Export/ExportMemberDlg.h"
#include "Export/ExportStatisticDlg.h"
#include "Import/ImportMemberDlg.h"
#include "Wizard/Wizards.h"
#include "ZupImport.h"
#include "ZupImportApp.h"

#include <atomic>

CZupImportApp theApp;

namespace
{
// Our message loops also run the host's timers and its other windows, which may call an export in the middle of
// another. The two would share the one open workbook, the data libraries and the progress box.
int64_t CallAlone(const std::function<int64_t()>& body)
{
    static std::atomic_flag running;
    if (running.test_and_set())
        return 0;
    const int64_t result = AfxCallExport(body);
    running.clear();
    return result;
}
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved)
{
    return AfxDllMain(reason, reserved);
}

int64_t ZUP_ExcelImportMember()
{
    return CallAlone([] {
        CImportMemberDlg dialog;
        return dialog.DoModal() == IDOK ? dialog.GetRegisteredCount() : 0;
    });
}

int64_t ZUP_ExcelExportMember()
{
    return CallAlone([] { return CExportMemberDlg().DoModal(CWnd::GetSafeOwner()) == IDOK; });
}

int64_t ZUP_ExcelImport()
{
    return CallAlone([] { return RunAddressImport(); });
}

int64_t ZUP_ExcelExternalImport()
{
    return CallAlone([] { return RunExternalAddressImport(); });
}

int64_t ZUP_ExcelImportData(const char* kind, char flag)
{
    return CallAlone([=] { return RunDataImport(kind, flag); });
}

int64_t ZUP_ExcelExport()
{
    return CallAlone([] { return CExportDlg().DoModal() == IDOK; });
}

int64_t ZUP_ExcelExportData(const char* kind, char flag)
{
    return CallAlone([=] { return CExportDataDlg(kind, flag).DoModal() == IDOK; });
}

int64_t ZUP_ExcelExportStatistic(const char* kind, const char* from, const char* to, const char*, const char*,
                                 const char*, const char*, const char*)
{
    return CallAlone([=] { return CExportStatisticDlg(kind, from, to).DoModal() == IDOK; });
}
