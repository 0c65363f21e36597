// Step 4: the new departments are created, then the members and their service lines.

#include "Import/ImportMemberDlg.h"

#include "Import/MemberPages.h"
#include "PirraApi.h"
#include "mfc/dlg/EProgressOps.h"
#include "thread/Timing.h"
#include "util/QuarnLog.h"

namespace Import
{
namespace
{
constexpr CellMark kRegistrationMarks[] = {
    {MLI_FAILED_MEMBER, Field::Id, kOpaqueBlack, "계정등록 오류"},
    {MLI_FAILED_GROUP, Field::Department, kWarningText, "부서등록 오류"},
    {MLI_FAILED_SERVICE, Field::Office, kOpaqueBlack, "회선등록 오류"},
};

void ShowRegistration(MemberList& list, int row, uint32_t result)
{
    if (result & MLI_REG_SKIPPED)
        list.ShowStatus(row, StatusIcon::Error, kIgnoredRow, "등록 생략");
    else if (result & MLI_REG_ERROR)
        list.ShowStatus(row, StatusIcon::Error, kFaultyRow, "등록 오류");
    else
        list.ShowStatus(row, StatusIcon::Registered, kPlainRow, "등록 완료");
    list.MarkCells(row, result, kRegistrationMarks);
}

// Answers the new member's number; 0 or less on failure.
int64_t InsertMember(int64_t department, const RowValues& row, const MLIData& record)
{
    const std::string& password = row[Field::Password].empty() ? row[Field::Id] : row[Field::Password];
    return FennSvcMemberInsert(department, row[Field::Id].c_str(), password.c_str(), row[Field::Name].c_str(),
                               record.mobile.c_str(), record.office.c_str(), record.home.c_str(), record.fax.c_str(),
                               row[Field::Position].c_str(), row[Field::Duty].c_str(), row[Field::Email].c_str(),
                               row[Field::Postcode].c_str(), row[Field::Address].c_str());
}
} // namespace
} // namespace Import

LRESULT CImportMemberDlg::OnImportStep4(WPARAM, LPARAM)
{
    if (!BeginStep(kRegister))
        return Default();

    {
        const Progress progress(this, "등록중 입니다.");
        EProgressSetRange(progress, m_list.GetItemCount());
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.ClearTips(row);

        EProgressSet(progress, "부서정보 등록중 입니다.");
        CreateDepartments();
        EProgressSet(progress, "계정정보 등록중 입니다.");
        RegisterMembers(progress);
    }
    EndStep(kNoStep);
    return 0;
}

// Parents come before their children, so a failure leaves all that lies below it uncreated.
void CImportMemberDlg::CreateDepartments()
{
    for (Import::GroupData* group : m_company.ListDepartments())
    {
        const Import::GroupData& parent = *group->GetParent();
        // Where the server did not list what it has, a department that looks new may be there already.
        if (group->IsOnServer() || !parent.IsOnServer() || parent.m_childrenUnknown)
            continue;

        ELOG_INFO("CImportMemberDlg::OnImportStep4", "--> %lld, %d, %s", parent.m_seqno, group->m_order,
                  group->m_name.c_str());
        group->m_seqno =
            Import::DoValidateStep4GroupInsert(m_memberPage, parent.m_seqno, group->m_order, group->m_name);
        if (group->IsOnServer() && group->m_matched && group->m_matched->IsOnServer())
            Import::DoValidateStep4GroupOrder(m_groupOrderPage, group->m_seqno, group->m_matched->m_seqno);
        EPumpMessages();
        if (!m_hWnd)
            return;
    }
}

void CImportMemberDlg::RegisterMembers(HWND progress)
{
    EProgressPacer bar(progress);
    for (int row = Import::MemberList::kFirstMember; row < m_list.GetItemCount(); ++row)
    {
        const uint32_t result = DoValidateStep4User(row);
        if (result & Import::MLI_REG_DONE)
            ++m_registered;
        Import::ShowRegistration(m_list, row, result);
        bar.Step();
    }
}

uint32_t CImportMemberDlg::DoValidateStep4User(int row)
{
    using namespace Import;
    constexpr char kFunction[] = "CImportMemberDlg::DoValidateStep4User";

    const MLIData& record = m_list.GetRecord(row);
    if (record.status & MLI_ERRORS)
        return MLI_REG_SKIPPED;

    const RowValues values = m_list.GetValues(row);
    ELOG_ERROR(kFunction, "아이디 등록 : %s / %s", values[Field::Id].c_str(), values[Field::Name].c_str());
    const GroupData& department = record.path.IsEmpty() ? m_company.Root() : *record.path.GetTail();
    if (!department.IsOnServer())
        return MLI_REG_ERROR | MLI_FAILED_GROUP;

    const int64_t member = InsertMember(department.m_seqno, values, record);
    if (member <= 0)
        return MLI_REG_ERROR | MLI_FAILED_MEMBER;
    if (!record.service)
        return MLI_REG_DONE;

    const char* line = record.service->st_telnum.c_str();
    ELOG_ERROR(kFunction, "    - 회선 등록 : %s : %s", line, record.office.c_str());
    const bool assigned = FennSvcMemberAddService(line, member) == kPirraServiceAssigned;
    return assigned ? MLI_REG_DONE : MLI_REG_DONE | MLI_FAILED_SERVICE;
}
