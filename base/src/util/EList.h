#pragma once

#include "util/LinkedList.h"
#include "util/Object.h"

#include <memory>

// A list that owns its items unless SetNoDelete says otherwise. Adding takes constant time, and so does GetAt after one
// pass over the list per change.
template <class T, class P = T*>
class CEList : public CEObject, public ELinkedList<P>
{
public:
    using Node = typename ELinkedList<P>::Node;

    virtual P AddHead(P item)
    {
        this->Link(item, nullptr, this->GetHeadNode());
        OnChanged();
        return item;
    }

    virtual P AddTail(P item)
    {
        this->Link(item, this->GetTailNode(), nullptr);
        OnChanged();
        return item;
    }

    template <class Item>
    Item* AddTail(std::unique_ptr<Item> item)
    {
        AddTail(item.get());
        return item.release();
    }

    // Leaves the item alive.
    void RemoveNode(Node* node)
    {
        this->DeleteNode(node);
        OnChanged();
    }

    virtual void RemoveAll(bool deleteItems) { this->DeleteNodes(deleteItems); }
    void Clear() override { RemoveAll(true); }

    // Null for a position outside the list.
    [[nodiscard]] P GetAt(int index) const
    {
        if (index < 0 || index >= this->GetCount())
            return nullptr;
        BuildIndex();
        return this->IndexedItem(index);
    }

    void BuildIndex() const
    {
        if (this->GetIndexCount() == 0)
            this->FillIndex();
    }

    // Rebuilds the index after every change instead of at the next GetAt.
    void SetKeepIndex(bool keepIndex = true) { m_keepIndex = keepIndex; }

private:
    void OnChanged()
    {
        this->DropIndex();
        if (m_keepIndex)
            BuildIndex();
    }

    bool m_keepIndex = false;
};
