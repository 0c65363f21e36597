// Step 1: the sheet goes into the list.

#include "Import/ImportMemberDlg.h"

#include "ExcelLibrary.h"
#include "WindowScopes.h"
#include "mfc/dlg/EProgressOps.h"
#include "util/Encoding.h"

namespace
{
// The workbook that the user picks, closed at the end of the scope.
class PickedWorkbook
{
public:
    PickedWorkbook() = default;
    PickedWorkbook(const PickedWorkbook&) = delete;
    PickedWorkbook& operator=(const PickedWorkbook&) = delete;

    ~PickedWorkbook()
    {
        if (m_open)
            CALL_EXCEL(QEClose);
    }

    [[nodiscard]] bool SelectFirstSheet() const
    {
        return m_open && CALL_EXCEL(QEReadSheet, QE::kFirstSheet) == QE::kOk;
    }

private:
    bool m_open = CALL_EXCEL(QEOpenRead) == QE::kOk;
};
} // namespace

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

    const PickedWorkbook workbook;
    if (!workbook.SelectFirstSheet())
        return;
    const int rows = CALL_EXCEL(QEReadRow).value_or(-1);
    const int columns = CALL_EXCEL(QEReadCol).value_or(-1);
    if (rows < 1 || columns < 1)
        return;

    // Looked up once: finding it takes longer than reading a cell.
    auto* const getCell = E_FIND_FUNCTION(ExcelLibrary(), QEGetCell);
    m_list.Fill(rows, columns, [getCell](int row, int column) {
        const wchar_t* text = getCell ? getCell(row, column) : nullptr;
        return text ? EFromWide(text) : std::string();
    });
}
