/*
 * Shows a text and a percentage bar while a step runs. Show starts the bar again from zero, so one
 * window can serve several steps in turn.
 */
#include "Wizard/ImportMsgDlg.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CImportMsgDlg, CFramedDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CImportMsgDlg::CImportMsgDlg() : CFramedDialog(300, 100, IDD_WIZARD_PROGRESS)
{
    m_labelBrush = WHITE_BRUSH;
}

void CImportMsgDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_WIZARD_PROGRESS_TEXT, m_label);
    DDX_Control(exchange, IDC_WIZARD_PROGRESS_BAR, m_bar);
}

BOOL CImportMsgDlg::OnInitDialog()
{
    constexpr int kBelowLabel = 30;
    constexpr int kBarHeight = 15;

    SetWindowText("가저오기");
    CFramedDialog::OnInitDialog();
    m_closeButton.ShowWindow(SW_HIDE);

    const CRect inner = GetInnerRect();
    PlaceLabel(m_label, kBelowLabel);
    m_bar.MoveWindow(inner.left + kGap, inner.bottom - kBarHeight - kGap, inner.Width() - 2 * kGap, kBarHeight);
    m_bar.SetRange(0, 100);
    // FALSE keeps the dialog manager from setting the keyboard focus to a control here.
    return FALSE;
}

void CImportMsgDlg::Show(const char* text)
{
    m_label.SetText(text);
    m_percent = 0;
    m_bar.SetPos(m_percent);
    CenterWindow();
    ShowWindow(SW_SHOWNA);
    // Paints at once, as a caller busy with its rows may not return to the message loop soon.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CImportMsgDlg::SetProgress(int done, int total)
{
    // The total must not be 0. The product is 64 bits wide: 30,000,000 of 40,000,000 passes
    // through 3,000,000,000, too much for an int, and gives 75.
    const int percent = static_cast<int>(done * 100LL / total);
    if (std::exchange(m_percent, percent) != percent)
        m_bar.SetPos(percent);
}

void CImportMsgDlg::Hide()
{
    ShowWindow(SW_HIDE);
}
