// Step 1: the sheet goes into the list.

#include "Import/ImportMemberDlg.h"

#include "SheetReader.h"
#include "WindowScopes.h"
#include "mfc/dlg/EProgressOps.h"

LRESULT CImportMemberDlg::OnImportStep1(WPARAM, LPARAM)
{
    if (!BeginStep(kReadSheet))
        return Default();

    ReadSheet();
    m_pendingStep = kLoadCompany;
    GoStep(Direction::Forward);
    ::SetForegroundWindow(m_hWnd);
    return 0;
}

void CImportMemberDlg::ReadSheet()
{
    const Progress progress(this, "가져오기 준비중 입니다.");
    EProgressSetRange(progress, 1);
    EProgressSetOffset(progress, 1);

    const CDisabledWindow disabled(m_list);
    m_list.Clear();

    const CSheetReader sheet;
    if (sheet.Rows() > 0 && sheet.Columns() > 0)
        m_list.Fill(sheet);
}
