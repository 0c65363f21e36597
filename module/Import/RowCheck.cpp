#include "Import/RowCheck.h"

#include "util/Number.h"
#include "util/QuarnLog.h"

#include <unordered_set>

namespace Import
{
namespace
{
struct PhoneRule
{
    Field field;
    CEString MLIData::*digits;
    uint32_t fault;
};

constexpr PhoneRule kPhoneRules[] = {
    {Field::Mobile, &MLIData::mobile, MLI_BAD_MOBILE},
    {Field::Office, &MLIData::office, MLI_BAD_OFFICE},
    {Field::Home, &MLIData::home, MLI_BAD_HOME},
    {Field::Fax, &MLIData::fax, MLI_BAD_FAX},
};

bool IsWellFormedId(std::string_view id)
{
    constexpr size_t kShortest = 4;
    const size_t at = id.find('@');
    return id.size() >= kShortest && at != 0 && at != std::string_view::npos;
}

// The second byte of a Hangul syllable may look like a capital letter.
std::string FoldIdCase(std::string_view id)
{
    std::string folded(id);
    for (size_t at = 0; at < folded.size(); at += IsDBCSLeadByte(folded[at]) ? 2 : 1)
        folded[at] = ETextView::ToLower(folded[at]);
    return folded;
}

uint32_t CheckPhones(const RowValues& row, const Company& company, MLIData& record)
{
    uint32_t status = 0;
    for (const auto& [field, digits, fault] : kPhoneRules)
    {
        record.*digits = EPhoneToDigits(row[field]);
        if (!row[field].empty() && (record.*digits).IsEmpty())
            status |= fault;
    }
    if (record.office.IsEmpty())
        return status;
    record.service = company.FindService(record.office);
    return record.service ? status : status | MLI_BAD_SERVICE;
}

uint32_t CheckDepartment(ETextView path, Company& company, MLIData& record)
{
    if (path.empty())
        return 0;
    CEString root;
    ELOG_INFO("CImportMemberDlg::DoValidateStep3", "%s", company.Root().ToString(&root)->c_str());

    GroupData& department = company.FindOrAddDepartment(path);
    record.path.SetPathTo(department);
    return department.IsOnServer() ? 0 : MLI_NEW_GROUP;
}
} // namespace

std::vector<bool> FindRepeatedIds(std::span<const std::string_view> ids)
{
    std::vector<bool> repeated(ids.size());
    std::unordered_set<std::string> below(ids.size());
    for (size_t index = ids.size(); index-- > 0;)
        repeated[index] = !below.insert(FoldIdCase(ids[index])).second;
    return repeated;
}

void CheckRow(const RowValues& row, const std::function<bool()>& isIdTaken, Company& company, MLIData& record)
{
    record.status = 0;
    if (!IsWellFormedId(row[Field::Id]))
        record.status = MLI_BAD_ID;
    else if (isIdTaken())
        record.status = MLI_DUP_ID;
    record.status |= CheckPhones(row, company, record);
    record.status |= CheckDepartment(row[Field::Department], company, record);
}
} // namespace Import
