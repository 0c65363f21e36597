#include "Import/Records.h"

#include "util/EStringList.h"

namespace Import
{
GroupData::GroupData(ETextView name, int64_t seqno, int order) : m_name(name), m_seqno(seqno), m_order(order) {}

CEString* GroupData::Dump(CEString* out) const
{
    *out = CEString::Format("%s (SEQNO:%lld,ORDER:%d)", m_name.c_str(), m_seqno, m_order);
    return out;
}

CEString* GroupData::ToString(CEString* out) const
{
    *out = CEString::Format("%s [SEQNO:%lld][ORDER:%d][%lld/%s]", m_name.c_str(), m_seqno, m_order,
                            m_matched ? m_matched->m_seqno : kNoNumber, m_matched ? m_matched->m_name.c_str() : "");
    return out;
}

bool GroupData::IsEqual(const CETree::Data* other) const
{
    return Compare(dynamic_cast<const GroupData*>(other));
}

bool GroupData::Compare(const GroupData* other) const
{
    return other && (other->IsOnServer() ? m_seqno == other->m_seqno : CEString::IsEqual(m_name, other->m_name));
}

GroupData* GroupData::GetParent() const
{
    return m_parentNode ? static_cast<GroupData*>(m_parentNode->GetData()) : nullptr;
}

void GroupList::SetPathTo(GroupData& department)
{
    Clear();
    for (GroupData* group = &department; group; group = group->GetParent())
        AddHead(group);
}

CEString* GroupList::GetPath(CEString* out) const
{
    CEStringList names;
    for (const GroupData* group : *this)
        names.Add(group->m_name);
    *out = names.Join("/");
    return out;
}
} // namespace Import
