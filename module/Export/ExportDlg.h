#pragma once

#include "Export/ExportCommDlg.h"

// Exports the personal or the shared address book, as the user chooses.
class CExportDlg : public CExportCommDlg
{
public:
    CExportDlg();

protected:
    void OnFileChosen() override;
    [[nodiscard]] std::optional<ExportTable> ListRecords() const override;
    [[nodiscard]] CString GetCompletionText(int recordCount, const char* path) const override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnOkCommand();

    CAceBtnEx m_okButton;
    CButton m_personalRadio;
    CButton m_sharedRadio;
    char m_bookKind = 0;
};
