// Step 2: the company's departments and service lines are loaded, and every row waits for its check.

#include "Import/ImportMemberDlg.h"

#include "PirraApi.h"
#include "mfc/dlg/EProgressOps.h"

#include <queue>
#include <unordered_set>

namespace Import
{
namespace
{
// The rows of one query to the platform library.
class PlatformRows
{
public:
    template <class... Arguments>
    explicit PlatformRows(int (*query)(PirraResult*, Arguments...), Arguments... arguments)
        : m_count(query(&m_result, arguments...))
    {
    }

    PlatformRows(const PlatformRows&) = delete;
    PlatformRows& operator=(const PlatformRows&) = delete;

    ~PlatformRows()
    {
        if (m_count > 0)
            PirraFreeResult(&m_result);
    }

    [[nodiscard]] int GetCount() const { return m_count; }
    // A copy, since the library may use one buffer for all its answers.
    CEString GetText(int row, const char* field) { return PirraGetText(&m_result, row, field, 0); }
    int64_t GetInt64(int row, const char* field) { return PirraGetInt64(&m_result, row, field, 0); }
    int GetInt(int row, const char* field) { return PirraGetInt(&m_result, row, field, 0); }

private:
    PirraResult m_result = nullptr;
    int m_count;
};

void LoadDepartments(Company& company)
{
    std::unordered_set<int64_t> visited; // a tree that loops must not keep us here
    for (std::queue<GroupData*> waiting({&company.Root()}); !waiting.empty(); waiting.pop())
    {
        GroupData& parent = *waiting.front();
        if (!visited.insert(parent.m_seqno).second)
            continue;
        PlatformRows children(PirraGetChildGroups, parent.m_seqno, int{kPirraCompanyGroups});
        parent.m_childrenUnknown = children.GetCount() < 0;
        for (int row = 0; row < children.GetCount(); ++row)
            waiting.push(&company.AddDepartment(parent, children.GetText(row, "ag_name"),
                                                children.GetInt64(row, "ag_seqno"), children.GetInt(row, "cg_order")));
    }
}

void LoadServiceLines(Company& company)
{
    PlatformRows lines(FennSvcSvcFullList);
    for (int row = 0; row < lines.GetCount(); ++row)
        company.AddService(lines.GetText(row, "st_telnum"), lines.GetText(row, "st_telnum_prt"));
}
} // namespace
} // namespace Import

LRESULT CImportMemberDlg::OnImportStep2(WPARAM, LPARAM)
{
    if (!BeginStep(kLoadCompany))
        return Default();

    {
        const Progress progress(this, "등록정보 로딩중 입니다.");
        m_company.Reset();
        Import::LoadDepartments(m_company);
        if (m_list.GetItemCount() > 0)
        {
            Import::LoadServiceLines(m_company);
            ResetRows(progress);
        }
    }

    const bool hasRows = m_list.GetItemCount() > 0;
    EndStep(hasRows ? kCheckRows : kNoStep);
    if (!hasRows)
        ShowNothingToRegister();
    return 0;
}

void CImportMemberDlg::ResetRows(HWND progress)
{
    using namespace Import;

    EProgressSet(progress, "데이터 초기화중 입니다.");
    EProgressSetRange(progress, m_list.GetItemCount());

    EProgressPacer bar(progress);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        const bool isMember = row != MemberList::kHeadingRow;
        if (isMember)
            m_list.SetRecord(row, std::make_unique<MLIData>());
        m_list.EnableRow(row, isMember);
        m_list.ClearTips(row);
        m_list.ShowStatus(row, StatusIcon::Waiting, isMember ? kPlainRow : kIgnoredRow);
        bar.Step();
    }
}
