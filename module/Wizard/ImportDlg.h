#pragma once

#include "Wizard/ImportCommDlg.h"

#include <map>

// Imports friends into an address book, and syncs the book afterwards.
class CImportDlg : public CImportCommDlg
{
public:
    CImportDlg(const char* path, char book);

protected:
    BOOL OnInitDialog() override;
    [[nodiscard]] virtual CString GetTitle() const { return "주소록 가저오기"; }
    void MapColumns(CFieldMap& fields, std::span<const std::string> headers) final;
    // The fields that the columns' own names leave free go by the synonyms in the headers: the row of each column.
    [[nodiscard]] virtual std::map<int, int> FindSynonymRows(std::span<const std::string> headers);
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
    CImportExternalDlg(const CImportExternalDlg&) = delete;
    CImportExternalDlg& operator=(const CImportExternalDlg&) = delete;
    ~CImportExternalDlg() override { ClearColumnLists(); }

protected:
    [[nodiscard]] CString GetTitle() const override;
    // Also keeps what it found for each column.
    [[nodiscard]] std::map<int, int> FindSynonymRows(std::span<const std::string> headers) override;

private:
    void ClearColumnLists();

    CString m_title;
    // By list column, for the columns whose header is one of the synonyms: the headers that such a column goes by, and
    // the row of synonyms that holds them.
    std::map<int, std::vector<std::string>> m_columnSynonyms;
    std::map<int, int> m_columnRows;
};
