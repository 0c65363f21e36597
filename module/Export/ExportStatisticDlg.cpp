/*
 * Exports the call counts of a date range, summed by the period that the caller names. The
 * constructor turns the name into a StatisticKind and the dates into plain digits. OnInitDialog
 * then starts a timer that fires once and leads through DoExport to the base's Export, which calls
 * back for the table and the texts.
 */
#include "Export/ExportStatisticDlg.h"

#include "ZupImport.h"
#include "res/resource.h"

namespace
{
struct StatisticNames
{
    StatisticKind kind;
    const char* request;
    const char* title;
};

constexpr StatisticNames kStatisticNames[] = {
    {StatisticKind::Hourly, ZUP_KIND_HOURLY, "시간별 통계"},
    {StatisticKind::Daily, ZUP_KIND_DAILY, "일별 통계"},
    {StatisticKind::Weekly, ZUP_KIND_WEEKLY, "요일별 통계"},
    {StatisticKind::Monthly, ZUP_KIND_MONTHLY, "월별 통계"},
};

std::string DateWithoutDashes(const char* date)
{
    // A null date becomes an empty text, which sets no limit. "2024-01-31" becomes "20240131", the
    // form that DayRange needs.
    std::string digits = date ? date : "";
    std::erase(digits, '-');
    return digits;
}
} // namespace

BEGIN_MESSAGE_MAP(CExportStatisticDlg, CExportCommDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CExportStatisticDlg::CExportStatisticDlg(const char* kind, const char* from, const char* to)
    : CExportCommDlg(IDD_EXPORT_STATISTIC, IDC_EXPORT_LABEL), m_range{DateWithoutDashes(from), DateWithoutDashes(to)}
{
    // A pointer value below 65536 is a string id and not an address, so it must not be read as
    // text.
    if (IS_INTRESOURCE(kind))
        m_kindText.LoadString(LOWORD(kind));
    else
        m_kindText = kind;

    for (const StatisticNames& names : kStatisticNames)
    {
        // Case does not matter. Without a match m_kind stays Unknown, and DoExport shows the
        // requested text in its message.
        if (m_kindText.CompareNoCase(names.request) == 0)
            m_kind = names.kind;
    }
}

BOOL CExportStatisticDlg::OnInitDialog()
{
    SetWindowText("통계 내보내기");
    CExportCommDlg::OnInitDialog();
    // Without a kind no timer starts, and the dialog just waits to be closed.
    if (!m_kindText.IsEmpty())
    {
        ShowMessage("통계 내보내기를 진행중입니다.\n잠시만 기다려 주십시오.");
        SetTimer(kStartTimer, kStartDelayMs);
    }
    return TRUE;
}

void CExportStatisticDlg::OnTimer(UINT_PTR id)
{
    if (id == kStartTimer)
    {
        // Stopped first, because the save dialog runs its own message loop, in which the timer
        // would go on firing.
        KillTimer(kStartTimer);
        DoExport();
    }
    CExportCommDlg::OnTimer(id);
}

void CExportStatisticDlg::DoExport()
{
    if (m_kind == StatisticKind::Unknown)
        ShowMessageAbout("[", m_kindText, "] 잘못된 통계 요청입니다.");
    else
        Export(GetKindTitle());
}

const char* CExportStatisticDlg::GetKindTitle() const
{
    for (const StatisticNames& names : kStatisticNames)
    {
        if (names.kind == m_kind)
            return names.title;
    }
    // Reached only for Unknown, which DoExport does not export.
    return "";
}

void CExportStatisticDlg::OnNoFileChosen()
{
    ShowMessage("취소 되었습니다.");
}

std::optional<ExportTable> CExportStatisticDlg::ListRecords() const
{
    return ListCallStatistics(m_kind, m_range);
}

CString CExportStatisticDlg::GetCompletionText(int recordCount, const char* path) const
{
    CString text;
    text.Format("%s %d 개를 내보내기 완료 하였습니다.\n파일명 : %s\n\n파일을 열어 보시겠습니까?", GetKindTitle(),
                recordCount, path);
    return text;
}
