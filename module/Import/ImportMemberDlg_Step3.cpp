// Step 3: every row is checked. Nothing changes on the server yet.

#include "Import/ImportMemberDlg.h"

#include "Import/MemberPages.h"
#include "PirraApi.h"
#include "Settings.h"
#include "mfc/dlg/EProgressOps.h"

namespace Import
{
namespace
{
constexpr char kBadPhoneTip[] = "유효하지 않은 전화번호 입니다.";
constexpr ARGB kErrorText = 0xFFFF0000;

constexpr CellMark kCheckMarks[] = {
    {MLI_BAD_MOBILE, Field::Mobile, kWarningText, kBadPhoneTip},
    {MLI_BAD_OFFICE, Field::Office, kWarningText, kBadPhoneTip},
    {MLI_BAD_HOME, Field::Home, kWarningText, kBadPhoneTip},
    {MLI_BAD_FAX, Field::Fax, kWarningText, kBadPhoneTip},
    {MLI_BAD_SERVICE, Field::Office, kWarningText, "미등록 서비스회선 입니다."},
    {MLI_NEW_GROUP, Field::Department, kWarningText, "미등록 부서입니다."},
    {MLI_BAD_ID, Field::Id, kErrorText, "잘못된 ID입니다."},
    {MLI_DUP_ID, Field::Id, kErrorText, "등록된 ID입니다."},
};

void ShowCheck(MemberList& list, int row, uint32_t status)
{
    const bool blocked = (status & MLI_ERRORS) != 0;
    list.EnableRow(row, !blocked);
    if (blocked)
        list.ShowStatus(row, StatusIcon::Error, kFaultyRow, "등록이 불가능한 항목입니다");
    else
        list.ShowStatus(row, status & MLI_WARNINGS ? StatusIcon::Warning : StatusIcon::Passed, kPlainRow);
    list.MarkCells(row, status, kCheckMarks);
}
} // namespace
} // namespace Import

LRESULT CImportMemberDlg::OnImportStep3(WPARAM, LPARAM)
{
    if (!BeginStep(kCheckRows))
        return Default();

    const int passed = CheckRows();
    EndStep(passed > 0 ? kRegister : kNoStep);
    if (passed == 0)
        ShowNothingToRegister();
    return 0;
}

// Answers how many rows can be registered.
int CImportMemberDlg::CheckRows()
{
    const Progress progress(this, "등록 정보 확인중 입니다.");
    EProgressSetRange(progress, m_list.GetItemCount());

    // Of several rows with one ID only the last can pass.
    const std::vector<bool> repeated = Import::FindRepeatedIds(m_list.GetIds());
    const Settings::MemberPagePattern memberPage;
    int passed = 0;
    EProgressPacer bar(progress);
    for (int row = Import::MemberList::kFirstMember; row < m_list.GetItemCount(); ++row)
    {
        const uint32_t status = DoValidateStep3(row, repeated[row], memberPage);
        if ((status & Import::MLI_ERRORS) == 0)
            ++passed;
        Import::ShowCheck(m_list, row, status);
        bar.Step();
    }
    m_company.OrderNewDepartments();
    return passed;
}

uint32_t CImportMemberDlg::DoValidateStep3(int row, bool idRepeats, const Settings::MemberPagePattern& memberPage)
{
    const Import::RowValues values = m_list.GetValues(row);
    // The platform library is asked anew for each row.
    const auto isIdTaken = [&] {
        return idRepeats || Import::IsIdOnServer(memberPage.Fill(PirraGetMemberApi(0)), values[Import::Field::Id]);
    };
    Import::MLIData& record = m_list.GetRecord(row);
    Import::CheckRow(values, isIdTaken, m_company, record);
    return record.status;
}
