#pragma once

#include "Wizard/ImportCommDlg.h"

// Imports friends into an address book, and syncs the book afterwards.
class CImportDlg : public CImportCommDlg
{
public:
    CImportDlg(const char* path, char book);

protected:
    BOOL OnInitDialog() override;
    [[nodiscard]] virtual CString GetTitle() const { return "주소록 가저오기"; }
    void MapColumns(CFieldMap& fields, std::span<const std::string> headers) const override;
    void DoStep2() override;
    void DoStep3() override;

private:
    static constexpr int kRowsPerPump = 10;

    char m_book;
};

// The same for a file that another program wrote. `source` names that program's address book.
class CImportExternalDlg : public CImportDlg
{
public:
    CImportExternalDlg(const char* path, char book, const char* source);

protected:
    [[nodiscard]] CString GetTitle() const override;

private:
    CString m_title;
};
