// The wizard's window, and what the user does in it. ImportCommDlg.Steps.cpp has the steps.

#include "Wizard/ImportCommDlg.h"

#include "FieldMenu.h"
#include "mfc/gdiplus/EGPColor.h"
#include "res/resource.h"

BEGIN_MESSAGE_MAP(CImportCommDlg, CFramedDialog)
    ON_WM_TIMER()
    ON_COMMAND(IDC_WIZARD_SELECT_ALL, &CImportCommDlg::OnSelectAll)
    ON_COMMAND(IDC_WIZARD_SELECT_NONE, &CImportCommDlg::OnSelectNone)
    ON_COMMAND(IDC_WIZARD_NEXT, &CImportCommDlg::OnNextCommand)
    ON_COMMAND(IDC_CANCEL_BUTTON, &CImportCommDlg::OnCancelCommand)
    ON_COMMAND(IDC_WIZARD_FINISH, &CImportCommDlg::OnOkCommand)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_WIZARD_LIST, &CImportCommDlg::OnHeaderClick)
END_MESSAGE_MAP()

CImportCommDlg::CImportCommDlg(const char* path, int rowsPerPump)
    : CFramedDialog(800, 500, IDD_WIZARD), m_path(path), m_rowsPerPump(rowsPerPump)
{
    m_labelBrush = WHITE_BRUSH;
}

void CImportCommDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_WIZARD_LIST, m_list);
    DDX_Control(exchange, IDC_WIZARD_SELECT_ALL, m_selectAll);
    DDX_Control(exchange, IDC_WIZARD_SELECT_NONE, m_selectNone);
    DDX_Control(exchange, IDC_WIZARD_NEXT, m_next);
    DDX_Control(exchange, IDC_CANCEL_BUTTON, m_cancel);
    DDX_Control(exchange, IDC_WIZARD_FINISH, m_finish);
    DDX_Control(exchange, IDC_WIZARD_INSTRUCTION, m_instruction);
}

BOOL CImportCommDlg::OnInitDialog()
{
    constexpr int kImageSide = 16;
    constexpr int kImageGrowth = 4;

    CFramedDialog::OnInitDialog();
    PlaceControls();
    m_checkImages.Create(IDB_CHECK_BOXES, kImageSide, kImageGrowth, kColorKey);
    m_list.SetImageList(m_checkImages, LVSIL_SMALL);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.EnableToolTips();

    if (!m_client.Open())
    {
        AfxMessageBox("네트웍 초기화 실패.");
        return FALSE;
    }
    m_popup.Create(IDD_WIZARD_PROGRESS, this);
    Schedule(kReading);
    return TRUE;
}

void CImportCommDlg::PlaceControls()
{
    constexpr int kInstructionHeight = 32;
    constexpr int kButtonRowHeight = 30;
    constexpr int kBelowButtons = 2;

    const CRect inner = GetInnerRect();
    const CRect instruction(inner.left + kGap, inner.top + kGap, inner.right, inner.top + kGap + kInstructionHeight);
    m_instruction.MoveWindow(instruction);
    m_list.MoveWindow(CRect(inner.left, instruction.bottom, inner.right, inner.bottom - kButtonRowHeight));

    const int y = inner.bottom - kButtonSize.cy - kBelowButtons;
    PlaceButton(m_selectAll, IDB_SELECT_ALL, inner.left + kGap, y);
    PlaceButton(m_selectNone, IDB_SELECT_NONE, inner.left + kGap, y);
    PlaceButton(m_next, IDB_NEXT, inner.right - 2 * kButtonPitch, y);
    PlaceButton(m_cancel, IDB_CANCEL, inner.right - kButtonPitch, y);
    PlaceButton(m_finish, IDB_OK, inner.right - kButtonPitch, y);
}

// Going on and leaving

void CImportCommDlg::OnNextCommand()
{
    if (m_list.IsLocked())
        return;

    const CFieldMap::_FIELD* missing = m_fields.FirstMissing();
    if (m_list.GetItemCount() == 0)
    {
        AfxMessageBox("등록할 항목이 없습니다");
    }
    else if (missing)
    {
        CString message;
        message.Format("%s 항목을 선택해 주세요", missing->name);
        AfxMessageBox(message);
    }
    else if (!m_list.IsAnyChecked())
    {
        AfxMessageBox("등록할 항목을 선택해 주십시오.");
    }
    else
    {
        Schedule(m_step == kReading ? kChecking : kRegistering);
    }
}

// Enter must not end the wizard as if it had imported something.
void CImportCommDlg::OnOK()
{
    if (PressFocusedButton())
        return;
    if (m_step == kRegistering)
        OnOkCommand();
    else
        OnNextCommand();
}

void CImportCommDlg::OnOkCommand()
{
    if (m_step == kRegistering)
        EndDialog(IDOK);
}

void CImportCommDlg::OnCancel()
{
    OnCancelCommand();
}

void CImportCommDlg::OnCancelCommand()
{
    if (!m_busy)
        EndDialog(IDCANCEL);
}

// Choosing rows and fields

void CImportCommDlg::OnSelectAll()
{
    if (m_list.IsLocked())
        return;
    m_list.CheckAll(m_step == kReading ? 1 : 0); // the sheet's header row is gone after step 1
    OfferSelectAll(false);
}

void CImportCommDlg::OnSelectNone()
{
    if (m_list.IsLocked())
        return;
    m_list.UncheckAll();
    OfferSelectAll(true);
}

void CImportCommDlg::OfferSelectAll(bool all)
{
    CWnd& shown = all ? m_selectAll : m_selectNone;
    CWnd& hidden = all ? m_selectNone : m_selectAll;
    shown.ShowWindow(SW_SHOW);
    if (GetFocus() == &hidden)
        shown.SetFocus();
    hidden.ShowWindow(SW_HIDE);
}

void CImportCommDlg::OnHeaderClick(NMHDR* notification, LRESULT* result)
{
    *result = 0;
    const int column = reinterpret_cast<const NMLISTVIEW*>(notification)->iSubItem;
    if (column != CVukListCtrl::kCheckColumn)
        ChooseField(column);
    else if (m_list.IsHeaderBoxChecked())
        OnSelectNone();
    else
        OnSelectAll();
}

void CImportCommDlg::ChooseField(int column)
{
    if (m_step != kReading || m_list.IsLocked())
        return;

    std::vector<FieldMenuItem> items;
    for (const CFieldMap::_FIELD& field : m_fields.Entries())
        items.push_back({static_cast<int>(items.size()), field.name});
    SetForegroundWindow(m_hWnd);
    if (const std::optional<int> entry = TrackFieldMenu(*this, items, m_fields.EntryOf(column)))
    {
        m_fields.Assign(column, *entry);
        ShowHeadings();
        m_list.SetColumnWidth(CVukListCtrl::kCheckColumn, CVukListCtrl::kCheckColumnWidth);
    }
}

void CImportCommDlg::ShowHeadings()
{
    const CHeaderCtrl* header = m_list.GetHeaderCtrl();
    for (int column = CVukListCtrl::kCheckColumn + 1; header && column < header->GetItemCount(); ++column)
        m_list.SetHeading(column, m_fields.Entries()[m_fields.EntryOf(column)].name);
}
