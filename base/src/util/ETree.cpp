#include "util/ETree.h"

CETree::~CETree()
{
    Clear();
}

CETree* CETree::AddChild(std::unique_ptr<Data> data)
{
    CETree* child = m_children.AddTail(std::make_unique<CETree>());
    child->m_parent = this;
    if (data)
    {
        data->m_node = child;
        data->m_parentNode = this;
    }
    child->m_data = std::move(data);
    return child;
}

void CETree::Clear()
{
    m_parent = nullptr;
    m_children.Clear();
    if (m_data)
        m_data->OnDelete();
    m_data.reset();
}

int CETree::GetDescendants(CEList<CETree>* out) const
{
    out->SetNoDelete();
    for (CETree* child : m_children)
    {
        out->AddTail(child);
        child->GetDescendants(out);
    }
    return out->GetCount();
}
