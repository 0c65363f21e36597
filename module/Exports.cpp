// The DLL's entry point and its eight exports. api/ZupImport.h says what each is for.

#include "Export/ExportDataDlg.h"
#include "Export/ExportDlg.h"
#include "Export/ExportMemberDlg.h"
#include "Export/ExportStatisticDlg.h"
#include "Import/ImportMemberDlg.h"
#include "Wizard/Wizards.h"
#include "ZupImport.h"
#include "ZupImportApp.h"

CZupImportApp theApp;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved)
{
    return AfxDllMain(reason, reserved);
}

int64_t ZUP_ExcelImportMember()
{
    return AfxCallExport([] {
        CImportMemberDlg dialog;
        return dialog.DoModal() == IDOK ? dialog.GetRegisteredCount() : 0;
    });
}

int64_t ZUP_ExcelExportMember()
{
    return AfxCallExport([] { return CExportMemberDlg().DoModal(CWnd::GetSafeOwner()) == IDOK; });
}

int64_t ZUP_ExcelImport()
{
    return AfxCallExport([] { return RunAddressImport(); });
}

int64_t ZUP_ExcelExternalImport()
{
    return AfxCallExport([] { return RunExternalAddressImport(); });
}

int64_t ZUP_ExcelImportData(const char* kind, char flag)
{
    return AfxCallExport([=] { return RunDataImport(kind, flag); });
}

int64_t ZUP_ExcelExport()
{
    return AfxCallExport([] { return CExportDlg().DoModal() == IDOK; });
}

int64_t ZUP_ExcelExportData(const char* kind, char flag)
{
    return AfxCallExport([=] { return CExportDataDlg(kind, flag).DoModal() == IDOK; });
}

int64_t ZUP_ExcelExportStatistic(const char* kind, const char* from, const char* to, const char*, const char*,
                                 const char*, const char*, const char*)
{
    return AfxCallExport([=] { return CExportStatisticDlg(kind, from, to).DoModal() == IDOK; });
}
