#include "Wizard/GroupPaths.h"

#include "Data/AddressBook.h"
#include "Data/SiblingLibraries.h"
#include "util/QuarnStrList.h"

#include <algorithm>

int64_t CGroupPaths::ResolveGroupPath(const char* path)
{
    CQuarnStrList names;
    names.Split(path);
    int64_t group = MAV::kTopGroup;
    for (const CAceStr* name : names)
        group = FindOrMake(group, name->c_str());
    return group;
}

int64_t CGroupPaths::FindOrMake(int64_t parent, const char* name)
{
    if (!m_listedParents.contains(parent))
        ListChildren(parent);
    int64_t& group = m_groups[{parent, name}];
    if (group <= 0)
        group = std::max(AddrNewGroup(m_book, name, parent), MAV::kTopGroup);
    return group;
}

void CGroupPaths::ListChildren(int64_t parent)
{
    CLibraryList<MAV::List<MAV::Group>> children;
    if (!CALL_ADDR(MAV_GetGroupList, children.Put(), m_book, parent).value_or(0))
        return;
    m_listedParents.insert(parent);
    for (const MAV::Group& child : children.Records())
        m_groups.try_emplace({parent, std::string(RecordText(child.name))}, child.number);
}
