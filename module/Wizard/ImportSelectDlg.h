#pragma once

#include "FramedDialog.h"
#include "mfc/AceStaticEx.h"

// The program that wrote an address-book file.
enum class AddrSource
{
    Own = 1,
    Portal,
    Phone
};

// Asks which it was.
class CImportSelectDlg : public CFramedDialog
{
public:
    CImportSelectDlg();

    // Valid after IDOK.
    [[nodiscard]] AddrSource GetChoice() const { return m_choice; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void OnOkCommand();
    void OnCancelCommand() { EndDialog(IDCANCEL); }

    CAceBtnEx m_ok;
    CAceBtnEx m_cancel;
    CAceStaticEx m_label;
    AddrSource m_choice = AddrSource::Own;
};
