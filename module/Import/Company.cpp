#include "Import/Company.h"

#include "util/EStringList.h"

namespace Import
{
void Company::Reset()
{
    m_childByName.clear();
    m_serviceByDigits.clear();
    m_services.Clear();
    m_tree.Clear();
    m_tree.AddChild(std::make_unique<GroupData>("사내주소록", GroupData::kCompanyRoot, 0));
}

GroupData& Company::Root()
{
    return static_cast<GroupData&>(*m_tree.m_children.GetHead()->GetData());
}

const GroupData& Company::Root() const
{
    return static_cast<const GroupData&>(*m_tree.m_children.GetHead()->GetData());
}

std::vector<GroupData*> Company::ListDepartments()
{
    CEList<CETree> nodes;
    std::vector<GroupData*> departments;
    departments.reserve(Root().m_node->GetDescendants(&nodes));
    for (const CETree* node : nodes)
        departments.push_back(static_cast<GroupData*>(node->GetData()));
    return departments;
}

GroupData& Company::AddDepartment(GroupData& parent, ETextView name, int64_t seqno, int order)
{
    const CETree* node = parent.m_node->AddChild(std::make_unique<GroupData>(name, seqno, order));
    auto& added = static_cast<GroupData&>(*node->GetData());
    m_childByName.try_emplace({&parent, added.m_name}, &added);
    return added;
}

GroupData& Company::FindOrAddDepartment(ETextView path)
{
    CEStringList names;
    names.Split(path, "/", true);

    GroupData* current = &Root();
    for (const ETextView name : names)
    {
        if (name.empty())
            continue;
        const auto child = m_childByName.find({current, name});
        current = child != m_childByName.end() ? child->second : &AddDepartment(*current, name);
    }
    return *current;
}

void Company::OrderNewDepartments()
{
    const GroupData* above = &Root();
    int addedAbove = 0;
    for (GroupData* department : ListDepartments())
    {
        if (department->IsOnServer())
        {
            department->m_order += addedAbove;
        }
        else
        {
            department->m_order = above->m_order + 1;
            department->m_matched = above->GetParent() == department->GetParent() ? above : nullptr;
            ++addedAbove;
        }
        above = department;
    }
}

void Company::AddService(ETextView telnum, ETextView printed)
{
    const ServiceData* service = m_services.AddTail(std::make_unique<ServiceData>(ServiceData{telnum, printed}));
    m_serviceByDigits.try_emplace(service->st_telnum_prt, service);
}

const ServiceData* Company::FindService(ETextView digits) const
{
    const auto found = m_serviceByDigits.find(digits);
    return found != m_serviceByDigits.end() ? found->second : nullptr;
}
} // namespace Import
