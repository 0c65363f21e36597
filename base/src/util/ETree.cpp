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
    // Leaves first and without recursion: a tree may be as deep as some outside text is long.
    for (std::vector<CETree*> way{this}; !m_children.IsEmpty();)
    {
        if (CETree* child = way.back()->m_children.GetHead())
        {
            way.push_back(child);
            continue;
        }
        const std::unique_ptr<CETree> leaf(way.back());
        way.pop_back();
        way.back()->m_children.RemoveNode(way.back()->m_children.GetHeadNode());
    }
    if (m_data)
        m_data->OnDelete();
    m_data.reset();
}

int CETree::GetDescendants(CEList<CETree>* out) const
{
    out->SetNoDelete();
    for (std::vector next{m_children.begin()}; !next.empty();)
    {
        if (next.back() == m_children.end())
        {
            next.pop_back();
            continue;
        }
        CETree* node = out->AddTail(*next.back()++);
        next.push_back(node->m_children.begin());
    }
    return out->GetCount();
}
