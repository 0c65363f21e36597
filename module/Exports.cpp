// The DLL's entry point and its eight exports. api/ZupImport.h says what each is for.

#include "ImportMemberDlg.h"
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
    return 0;
}

int64_t ZUP_ExcelImport()
{
    return 0;
}

int64_t ZUP_ExcelExternalImport()
{
    return 0;
}

int64_t ZUP_ExcelImportData(const char*, char)
{
    return 0;
}

int64_t ZUP_ExcelExport()
{
    return 0;
}

int64_t ZUP_ExcelExportData(const char*, char)
{
    return 0;
}

int64_t ZUP_ExcelExportStatistic(const char*, const char*, const char*, const char*, const char*, const char*,
                                 const char*, const char*)
{
    return 0;
}
