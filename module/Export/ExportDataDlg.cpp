/*
 * Shows how many records of the requested kind there are and exports them when the OK button is
 * pressed. The kind and the flag, set at construction, choose the title, the count, the listing
 * and the proposed file name. An unknown kind gets empty names, no count and no table.
 */
#include "Export/ExportDataDlg.h"

#include "Data/SiblingLibraries.h"
#include "ZupImport.h"
#include "res/resource.h"

namespace
{
struct DataExportNames
{
    const char* title = "";
    const char* fileSubject = "";
};

DataExportNames NameDataExport(const CString& kind, char flag)
{
    if (kind == ZUP_KIND_TODOS)
        return {"TODO 내보내기", "TODO 메모"};
    if (kind != ZUP_KIND_CALL_MEMOS)
        return {};
    // For the names, a flag other than ZUP_PERSONAL means shared; the count and the listing pass
    // the flag on as it is.
    if (flag == ZUP_PERSONAL)
        return {"개인 통화메모 내보내기", "개인 통화메모"};
    return {"공유 통화메모 내보내기", "공유 통화메모"};
}
} // namespace

BEGIN_MESSAGE_MAP(CExportDataDlg, CExportCommDlg)
    ON_COMMAND(IDC_EXPORT_OK, &CExportDataDlg::OnOkCommand)
END_MESSAGE_MAP()

CExportDataDlg::CExportDataDlg(const char* kind, char flag)
    : CExportCommDlg(IDD_EXPORT_DATA, IDC_EXPORT_COUNT), m_kind(kind), m_flag(flag)
{
}

void CExportDataDlg::DoDataExchange(CDataExchange* exchange)
{
    CExportCommDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_EXPORT_OK, m_okButton);
}

BOOL CExportDataDlg::OnInitDialog()
{
    SetWindowText(NameDataExport(m_kind, m_flag).title);
    CExportCommDlg::OnInitDialog();
    PlaceCornerButton(m_okButton, IDB_EXPORT, 1);
    // Comes after the base has placed the label for a prompt, since ShowMessage places it again
    // with less room below.
    ShowMessage(GetCountText());
    return TRUE;
}

CString CExportDataDlg::GetCountText() const
{
    const CDataLibraryScope library;
    CString text;
    if (m_kind == ZUP_KIND_CALL_MEMOS)
    {
        // A count of 0 is shown like any other. Only a call without a result leaves the label
        // empty.
        if (const std::optional<int> count = CALL_DATA(WUD_GetMemoCount, m_flag))
            text.Format("%d건의 통화메모가 있습니다", *count);
    }
    else if (m_kind == ZUP_KIND_TODOS)
    {
        if (const std::optional<int> count = CALL_DATA(ROF_GetToDoCount))
            text.Format("%d건의 TODO 메모가 있습니다", *count);
    }
    return text;
}

void CExportDataDlg::OnOkCommand()
{
    Export(NameDataExport(m_kind, m_flag).fileSubject);
}

std::optional<ExportTable> CExportDataDlg::ListRecords() const
{
    if (m_kind == ZUP_KIND_CALL_MEMOS)
        return ListCallMemos(m_flag);
    // Without a table WriteSheet returns 0, and Export reports that as a write error.
    return m_kind == ZUP_KIND_TODOS ? ListToDos() : std::nullopt;
}

CString CExportDataDlg::GetCompletionText(int recordCount, const char* path) const
{
    CString text;
    text.Format("%d 개를 내보내기 완료 하였습니다.\n파일명 : %s\n\n파일을 열어 보시겠습니까?", recordCount, path);
    return text;
}
