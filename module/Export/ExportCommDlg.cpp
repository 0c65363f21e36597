/*
 * Carries an export from the save dialog to the offer to open the finished file. Export drives the
 * steps; the derived dialog supplies the table through ListRecords and the closing question
 * through GetCompletionText. WriteSheet works on the window's own thread and pumps messages
 * between batches of rows, so a click on the cancel button can arrive meanwhile. OnCancel leaves
 * its mark in m_cancelled, which WriteSheet reads after a pump and Export before it reports an
 * error.
 */
#include "Export/ExportCommDlg.h"

#include "Export/ZupExcel.h"
#include "FileDialog.h"
#include "MessageLoop.h"
#include "Module.h"
#include "QuarnExcel.h"
#include "UniqueHandle.h"
#include "res/resource.h"
#include "util/EDateTime.h"
#include "util/Path.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

namespace
{
// False for a folder, and for a file that is read-only, protected or open in another program.
bool MayBeReplaced(const char* path)
{
    if (!EPathExists(path))
        return true;
    // Opening an existing file this way changes nothing in it, and the temporary handle is closed
    // before the sheet is written.
    return !EPathIsFolder(path) &&
           UniqueFile(CreateFileA(path, GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}
} // namespace

BEGIN_MESSAGE_MAP(CExportCommDlg, CFramedDialog)
    ON_COMMAND(IDC_CANCEL_BUTTON, &CExportCommDlg::OnCancel)
END_MESSAGE_MAP()

CExportCommDlg::CExportCommDlg(UINT templateId, int labelId) : CFramedDialog(250, 150, templateId), m_labelId(labelId)
{
}

void CExportCommDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CANCEL_BUTTON, m_cancelButton);
    DDX_Control(exchange, m_labelId, m_label);
}

BOOL CExportCommDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    PlaceCornerButton(m_cancelButton, IDB_CANCEL, 0);
    PlaceLabel(m_label, kBelowPrompt);
    return TRUE;
}

void CExportCommDlg::OnOK()
{
    // The base is not called, so Enter does not end the dialog. A dialog without an OK button gets
    // a null handle here, which counts as not visible.
    if (!PressFocusedButton() && ::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_EXPORT_OK)))
        SendMessage(WM_COMMAND, IDC_EXPORT_OK);
}

void CExportCommDlg::OnCancel()
{
    // Set before the window closes, because WriteSheet may be waiting further up the stack and
    // must find it when its pump returns.
    m_cancelled = true;
    CFramedDialog::OnCancel();
}

void CExportCommDlg::Export(const char* subject)
{
    // The second half of a double click arrives while the first is being served.
    if (std::exchange(m_exporting, true))
        return;

    const std::optional<CString> path = ChoosePath(subject);
    if (!path)
    {
        OnNoFileChosen();
    }
    else
    {
        OnFileChosen();
        // Tested before the records are listed, so a locked file is reported without that work.
        // The count passed on leaves out the header row. After a cancel nothing is shown, as the
        // window may be gone.
        if (!MayBeReplaced(*path))
            ShowMessageAbout("[", *path, "] 파일 삭제 오류");
        else if (const int exportedCount = WriteSheet(*path); exportedCount > 0)
            OfferFile(*path, exportedCount - 1);
        else if (!m_cancelled)
            ShowMessageAbout("", *path, " 파일쓰기 오류");
    }
    m_exporting = false;
}

std::optional<CString> CExportCommDlg::ChoosePath(const char* subject)
{
    const CEString name = *subject ? CEString::Format("Vuk Kelmo - %s(%s).xls", subject, EToday().c_str()) : "";
    CFileDialog dialog(false, nullptr, name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Excel 파일( *.xls)|*.xls||", this);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

int CExportCommDlg::WriteSheet(const char* path)
{
    constexpr int kRowsBetweenPumps = 500;
    constexpr DWORD kPumpLimitMs = 100;
    const auto goesOn = [this] {
        // A pump that returns false and a destroyed window both count as a cancel.
        if (!AfxPumpMessages(kPumpLimitMs) || !m_hWnd)
            m_cancelled = true;
        return !m_cancelled;
    };

    // The first pump gives the label a chance to be painted before ListRecords blocks the thread.
    const std::optional<ExportTable> table = goesOn() ? ListRecords() : std::nullopt;
    CZupExcel excel;
    if (!table || excel.Open(path) != QE::kOk)
        return 0;

    std::vector<CZupExcel::Heading> headings;
    // The size before the push is the index of the column being added.
    for (const char* heading : table->headings)
        headings.push_back({heading, table->ColumnWidth(headings.size())});
    excel.WriteHeader(headings);

    // One buffer serves all rows and points into the strings of the table. The transform checks no
    // bounds, so a row must not have more cells than there are headings.
    std::vector<const char*> texts(headings.size());
    for (const std::vector<std::string>& row : table->rows)
    {
        std::ranges::transform(row, texts.begin(), [](const std::string& text) { return text.c_str(); });
        excel.WriteRow(texts);
        // The header counts as a row, so the first pump comes after 499 records. Returning here
        // skips Save.
        if (excel.GetRowCount() % kRowsBetweenPumps == 0 && !goesOn())
            return 0;
    }
    return goesOn() && excel.Save() ? excel.GetRowCount() : 0;
}

void CExportCommDlg::OfferFile(const char* path, int recordCount)
{
    if (AfxMessageBox(GetCompletionText(recordCount, path), MB_YESNO) == IDYES)
        ShellExecuteA(m_hWnd, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    // The dialog ends with IDOK whatever the answer, because the file is already written.
    EndDialog(IDOK);
}

void CExportCommDlg::ShowMessage(const char* text)
{
    PlaceLabel(m_label, kBelowMessage);
    m_label.SetText(text);
}

void CExportCommDlg::ShowMessageAbout(const char* before, const char* subject, const char* after)
{
    PlaceLabel(m_label, kBelowMessage);
    CString text = CString(before) + subject + after;
    while (*subject && !FitsLabel(text))
    {
        // CharNextA steps over a whole character, so a two-byte Korean letter is not split.
        // "C:\Work\a.xls" becomes "...:\Work\a.xls", then "...\Work\a.xls". The loop also ends
        // once the subject is used up.
        subject = CharNextA(subject);
        text = CString(before) + "..." + subject + after;
    }
    m_label.SetText(text);
}

bool CExportCommDlg::FitsLabel(const CString& text)
{
    const CRect room = m_label.GetClientRect();
    CRect needed = room;
    CClientDC dc(&m_label);
    // A new client DC starts with the system font, so measuring needs the label's own.
    const CSelection font(dc, m_label.GetFont());
    // DT_CALCRECT draws nothing and resizes the rectangle to what the text needs.
    dc.DrawText(text.View(), needed, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    return needed.Width() <= room.Width() && needed.Height() <= room.Height();
}
