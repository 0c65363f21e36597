/*
 * Runs one import wizard for two kinds of rows, call memos and to-dos. The kind picks the title
 * and field table at the start, then the record class that step 2 builds from each row's texts.
 * Step 3 calls Register through the common base, so it need not ask for the kind again.
 */
#include "Wizard/ImportDataDlg.h"

#include "Data/SiblingLibraries.h"
#include "Wizard/VukDataInfo.h"
#include "ZupImport.h"

CImportDataDlg::CImportDataDlg(const char* path, const char* kind, char flag)
    : CImportCommDlg(path, kRowsPerPump), m_kind(kind), m_flag(flag)
{
}

bool CImportDataDlg::IsForMemos() const
{
    return m_kind == ZUP_KIND_CALL_MEMOS;
}

bool CImportDataDlg::IsForToDos() const
{
    return m_kind == ZUP_KIND_TODOS;
}

BOOL CImportDataDlg::OnInitDialog()
{
    if (IsForMemos())
    {
        SetWindowText(m_flag == ZUP_PERSONAL ? "개인 통화메모 가저오기" : "공유 통화메모 가저오기");
        InitFields(MemoHeaderNames);
    }
    else if (IsForToDos())
    {
        SetWindowText("TODO메모 가저오기");
        InitFields(ToDoHeaderNames);
    }
    return CImportCommDlg::OnInitDialog();
}

void CImportDataDlg::DoStep2()
{
    // Without this test, a row of an unknown kind would fall into the else branch below and be
    // checked as a to-do.
    if (!IsForMemos() && !IsForToDos())
        return;

    const CDataLibraryScope library;
    CheckRows([this](FieldTexts texts) {
        std::unique_ptr<CVukDataInfo> record;
        if (IsForMemos())
            record = std::make_unique<CVukMemoInfo>(std::move(texts), m_flag);
        else
            record = std::make_unique<CVukToDoInfo>(std::move(texts));
        record->CheckSerial();
        return record;
    });
}

void CImportDataDlg::DoStep3()
{
    const CDataLibraryScope library;
    // The cast relies on step 2 having given the rows records derived from CVukDataInfo.
    RegisterRows([](const CVukListData& row) { return static_cast<const CVukDataInfo&>(row).Register(); });
}
