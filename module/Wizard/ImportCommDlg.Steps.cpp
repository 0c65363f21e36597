// The wizard's steps, and the loop over the rows that they share.

#include "Wizard/ImportCommDlg.h"

#include "SheetReader.h"
#include "WinApp.h"
#include "WindowScopes.h"
#include "thread/Timing.h"

namespace
{
// A row as the list shows it: its number in the sheet, then its cells.
std::vector<std::string> NumberedRow(const CSheetReader& sheet, int row)
{
    std::vector<std::string> texts{std::to_string(row + 1)};
    for (int column = 0; column < sheet.Columns(); ++column)
        texts.push_back(sheet.Text(row, column));
    return texts;
}
} // namespace

// From here until the step has run, the rows and the mapping stay as the user left them.
void CImportCommDlg::Schedule(Step step)
{
    constexpr UINT kDelayMs = 500;
    m_list.SetLocked(true);
    SetTimer(step, kDelayMs);
}

void CImportCommDlg::OnTimer(UINT_PTR id)
{
    KillTimer(id);
    if (id == kCompletion)
        ShowCompletion();
    else if (id >= kReading && id <= kRegistering && id == m_step + 1U && !m_busy)
        RunStep(static_cast<Step>(id));
}

void CImportCommDlg::RunStep(Step step)
{
    OfferSelectAll(true);
    m_busy = true;
    RunStepBody(step);
    m_list.ShowWindow(SW_SHOW);
    m_step = step;
    m_busy = false;

    if (step == kRegistering)
    {
        m_finish.ShowWindow(SW_SHOW);
        m_finish.SetFocus();
        m_next.ShowWindow(SW_HIDE);
        m_cancel.ShowWindow(SW_HIDE);
        Schedule(kCompletion);
        return;
    }
    m_list.SetLocked(false);
    if (m_hWnd && !m_notice.IsEmpty())
        AfxMessageBox(std::exchange(m_notice, {}));
}

void CImportCommDlg::RunStepBody(Step step)
{
    const CSuspendedRedraw suspended(m_list);
    if (step != kReading)
        m_list.DeleteUncheckedRows();
    if (step != kReading || !m_readsWithoutPopup)
        m_popup.Show("정보를 확인중 입니다.");

    if (step == kReading)
        DoStep1();
    else if (step == kChecking)
        DoStep2();
    else
        DoStep3();

    // A click made during the last rows was not meant for the next step.
    PumpPendingMessages();
    m_popup.Hide();
}

void CImportCommDlg::ForEachRow(int rows, const std::function<void(int)>& visit)
{
    // The host may destroy our window from within the pump.
    for (int row = 0; row < rows && m_list.m_hWnd; ++row)
    {
        visit(row);
        m_popup.SetProgress(row, rows);
        if (row % m_rowsPerPump == 0)
            PumpPendingMessages();
    }
}

void CImportCommDlg::PumpPendingMessages()
{
    constexpr unsigned kLimitMs = 1000;
    EPumpMessages(kLimitMs);
}

// Step 1

void CImportCommDlg::DoStep1()
{
    const CSheetReader sheet(m_path);
    if (!sheet.IsReadable())
    {
        m_notice.Format("%s 파일읽기 오류", m_path.GetString());
        return;
    }

    const std::vector<std::string> headers = NumberedRow(sheet, 0);
    m_list.AddColumns(static_cast<int>(headers.size()));
    MapColumns(m_fields, headers);
    ShowHeadings();

    // The list is still hidden, so CSuspendedRedraw passes it by; yet it would lay itself out anew for every cell.
    m_list.SendMessage(WM_SETREDRAW, FALSE);
    ForEachRow(sheet.Rows(), [&](int row) { m_list.AppendRow(NumberedRow(sheet, row)); });
    m_list.SendMessage(WM_SETREDRAW, TRUE);
    m_list.CheckAll(1);
    m_list.FitColumns();
}

void CImportCommDlg::MapColumns(CFieldMap& fields, std::span<const std::string> headers) const
{
    fields.MatchNames(headers);
}

// Step 2

void CImportCommDlg::CheckRows(const std::function<std::unique_ptr<CVukListData>(FieldTexts)>& check)
{
    ForEachRow(m_list.GetItemCount(), [&](int row) {
        FieldTexts texts(m_fields.Entries().size() - 1);
        for (int field = 0; field < std::ssize(texts); ++field)
            texts[field] = GetFieldText(row, field);
        m_list.SetRecord(row, check(std::move(texts)));
    });
}

CString CImportCommDlg::GetFieldText(int row, int field) const
{
    const int column = m_fields.Entries()[field + 1].column;
    const AListCell* cell = column == CFieldMap::kNoColumn ? nullptr : m_list.GetCell(row, column);
    return cell ? cell->text.c_str() : "";
}

// Step 3

void CImportCommDlg::RegisterRows(const std::function<bool(const CVukListData&)>& write)
{
    ForEachRow(m_list.GetItemCount(), [&](int row) {
        const CVukListData* record = m_list.GetRecord(row);
        const bool registered = record && write(*record);
        m_registered += registered;

        auto outcome = std::make_unique<CVukListData>();
        outcome->checked = registered;
        outcome->status = registered ? "" : "등록 실패";
        m_list.SetRecord(row, std::move(outcome));
    });
}

void CImportCommDlg::ShowCompletion()
{
    CString message = "등록이 완료 되었습니다.";
    if (m_registered > 0)
        message.Format("등록이 완료 되었습니다.\n\n   등록 완료 개수: %d", m_registered);
    // A plain box, with neither icon nor sound: AfxMessageBox would add the warning sign.
    ::MessageBox(m_hWnd, message, CWinApp::GetAppName(), MB_OK);
    EndDialog(IDOK);
}
