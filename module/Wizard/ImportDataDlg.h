#pragma once

#include "Wizard/ImportCommDlg.h"

// Imports call memos or to-dos. `kind` and `flag` are those of ZUP_ExcelImportData; an unknown kind imports nothing.
class CImportDataDlg : public CImportCommDlg
{
public:
    CImportDataDlg(const char* path, const char* kind, char flag);

protected:
    BOOL OnInitDialog() override;
    void DoStep2() override;
    void DoStep3() override;

private:
    static constexpr int kRowsPerPump = 100;

    [[nodiscard]] bool IsForMemos() const;
    [[nodiscard]] bool IsForToDos() const;

    CString m_kind;
    char m_flag;
};
