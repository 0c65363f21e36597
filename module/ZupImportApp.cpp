#include "ZupImportApp.h"

#include "ExcelLibrary.h"
#include "Skins.h"
#include "util/Path.h"
#include "util/QuarnLog.h"

namespace
{
// Logging is switched on by putting a file of this name beside the module.
void StartLogIfAskedFor()
{
    const CEString folder = EModuleFolder(AfxGetInstanceHandle());
    if (!folder.IsEmpty() && EPathExists(EPathJoin(folder, "QuarnLog.log")))
        ELogStart(folder);
}
} // namespace

BOOL CZupImportApp::InitInstance()
{
    // It fails only for want of OLE, which the exports can do without.
    CQuarnApp::InitInstance();

    if (!AfxSocketInit())
    {
        AfxMessageBox("Windows 소켓을 초기화하지 못했습니다.");
        return FALSE;
    }
    StartLogIfAskedFor();
    RegisterSkins();
    m_excelLibrary = LoadExcelLibrary();
    return TRUE;
}

int CZupImportApp::ExitInstance()
{
    const int exitCode = CQuarnApp::ExitInstance();
    m_excelLibrary.Reset();
    return exitCode;
}

void CZupImportApp::ReportException(const char* what) noexcept
{
    ELOG_ERROR("CZupImportApp::ReportException", "%s", what);
    CQuarnApp::ReportException(what);
}
