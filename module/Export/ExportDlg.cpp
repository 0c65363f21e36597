/*
 * Exports the address book that the user picks with two radio buttons. The OK command keeps the
 * choice in m_bookKind and calls Export, which comes back through OnFileChosen to show progress
 * and through ListRecords to fetch the book.
 */
#include "Export/ExportDlg.h"

#include "Data/SiblingLibraries.h"
#include "res/resource.h"

namespace
{
bool IsSharedBookWithheld()
{
    const CDataLibraryScope library;
    QES::Setting setting{};
    // The shared book is withheld only if the setting can be read and is exactly "0". If the call
    // fails, the book stays on offer.
    return CALL_DATA(QES_GetEnv, &setting, "addr_limit", "enable_share").value_or(0) &&
           RecordText(setting.value) == "0";
}
} // namespace

BEGIN_MESSAGE_MAP(CExportDlg, CExportCommDlg)
    ON_COMMAND(IDC_EXPORT_OK, &CExportDlg::OnOkCommand)
END_MESSAGE_MAP()

CExportDlg::CExportDlg() : CExportCommDlg(IDD_EXPORT, IDC_EXPORT_LABEL) {}

void CExportDlg::DoDataExchange(CDataExchange* exchange)
{
    CExportCommDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_EXPORT_OK, m_okButton);
    DDX_Control(exchange, IDC_EXPORT_PERSONAL, m_personalRadio);
    DDX_Control(exchange, IDC_EXPORT_SHARED, m_sharedRadio);
}

BOOL CExportDlg::OnInitDialog()
{
    constexpr CPoint kFirstRadio{28, 69};
    constexpr CSize kRadioSize{100, 18};

    SetWindowText("주소록 내보내기");
    CExportCommDlg::OnInitDialog();
    PlaceCornerButton(m_okButton, IDB_OK, 1);
    PlaceRadios({IDC_EXPORT_PERSONAL, IDC_EXPORT_SHARED}, CRect(kFirstRadio, kRadioSize));
    // The personal book is checked from the start, so hiding the shared button below leaves a
    // valid choice.
    CheckRadioButton(IDC_EXPORT_PERSONAL, IDC_EXPORT_SHARED, IDC_EXPORT_PERSONAL);

    if (IsSharedBookWithheld())
    {
        m_label.SetText("개인 주소록만 내보내기 가능합니다.");
        m_sharedRadio.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CExportDlg::OnOkCommand()
{
    const bool personal = IsDlgButtonChecked(IDC_EXPORT_PERSONAL);
    // Must be set before Export, because ListRecords takes no argument and reads the book from
    // here.
    m_bookKind = personal ? MAV::kPersonalBook : MAV::kSharedBook;
    Export(personal ? "개인주소록" : "공유주소록");
}

void CExportDlg::OnFileChosen()
{
    // Hiding this button also keeps Enter from sending its command again, as OnOK looks for a
    // visible one.
    m_okButton.ShowWindow(SW_HIDE);
    m_personalRadio.ShowWindow(SW_HIDE);
    m_sharedRadio.ShowWindow(SW_HIDE);
    ShowMessage("주소록 내보내기를 진행중입니다.\n잠시만 기다려 주십시오.");
}

std::optional<ExportTable> CExportDlg::ListRecords() const
{
    return ListAddressBook(m_bookKind);
}

CString CExportDlg::GetCompletionText(int recordCount, const char* path) const
{
    CString text;
    text.Format("주소록 %d 개를 내보내기 완료 하였습니다.\n파일명 : %s\n\n파일을 열어 보시겠습니까?", recordCount,
                path);
    return text;
}
