#pragma once

#include "Export/ExportCommDlg.h"

// Tells how many call memos or to-dos there are, and exports them.
class CExportDataDlg : public CExportCommDlg
{
public:
    // As for ZUP_ExcelExportData.
    CExportDataDlg(const char* kind, char flag);

protected:
    [[nodiscard]] std::optional<ExportTable> ListRecords() const override;
    [[nodiscard]] CString GetCompletionText(int recordCount, const char* path) const override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    // Empty when the library cannot tell.
    [[nodiscard]] CString GetCountText() const;
    void OnOkCommand();

    CAceBtnEx m_okButton;
    CString m_kind;
    char m_flag;
};
