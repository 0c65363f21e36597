/*
 * Asks which program wrote an address-book file. The radio buttons are read only when the user
 * confirms; the choice is then stored before the dialog ends with IDOK, so that the caller can
 * fetch it afterwards.
 */
#include "Wizard/ImportSelectDlg.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CImportSelectDlg, CFramedDialog)
    ON_COMMAND(IDC_SOURCE_OK, &CImportSelectDlg::OnOkCommand)
    ON_COMMAND(IDC_CANCEL_BUTTON, &CImportSelectDlg::OnCancelCommand)
END_MESSAGE_MAP()

CImportSelectDlg::CImportSelectDlg() : CFramedDialog(340, 150, IDD_WIZARD_SOURCE) {}

void CImportSelectDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_SOURCE_OK, m_ok);
    DDX_Control(exchange, IDC_CANCEL_BUTTON, m_cancel);
    DDX_Control(exchange, IDC_SOURCE_QUESTION, m_label);
}

BOOL CImportSelectDlg::OnInitDialog()
{
    constexpr int kBelowLabel = 80;
    constexpr CSize kRadioSize{106, 20};

    SetWindowText("주소록 가져오기");
    CFramedDialog::OnInitDialog();
    PlaceCornerButton(m_ok, IDB_OK, 1);
    PlaceCornerButton(m_cancel, IDB_CANCEL, 0);
    PlaceLabel(m_label, kBelowLabel);

    CRect label = m_label.GetWindowRect();
    ScreenToClient(label);
    PlaceRadios({IDC_SOURCE_OWN, IDC_SOURCE_PORTAL, IDC_SOURCE_PHONE}, CRect({label.left, label.bottom}, kRadioSize));
    // The call clears the buttons whose ids lie between its first two arguments, so the phone's id
    // must be the lowest of the three and the own program's the highest.
    CheckRadioButton(IDC_SOURCE_PHONE, IDC_SOURCE_OWN, IDC_SOURCE_OWN);
    return TRUE;
}

void CImportSelectDlg::OnOK()
{
    // Enter confirms the dialog only if PressFocusedButton has not dealt with it.
    if (!PressFocusedButton())
        OnOkCommand();
}

void CImportSelectDlg::OnOkCommand()
{
    if (IsDlgButtonChecked(IDC_SOURCE_OWN))
        m_choice = AddrSource::Own;
    else
        m_choice = IsDlgButtonChecked(IDC_SOURCE_PORTAL) ? AddrSource::Portal : AddrSource::Phone;
    EndDialog(IDOK);
}
