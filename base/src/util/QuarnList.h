#pragma once

#include "util/LinkedList.h"

#include <memory>

// The lighter list of the pointers T. It owns its items unless SetNoDelete says otherwise. Adding leaves the index
// alone: the owner calls BuildIndex when it needs positions.
template <class T>
class CQuarnList : public ELinkedList<T>
{
public:
    virtual ~CQuarnList() = default;

    virtual T AddHead(T item)
    {
        this->Link(item, nullptr, this->GetHeadNode());
        return item;
    }

    virtual T AddTail(T item)
    {
        this->Link(item, this->GetTailNode(), nullptr);
        return item;
    }

    template <class Item>
    Item* AddTail(std::unique_ptr<Item> item)
    {
        AddTail(item.get());
        return item.release();
    }

    virtual void RemoveAll(bool deleteItems) { this->DeleteNodes(deleteItems); }
    virtual void Clear() { RemoveAll(true); }

    void BuildIndex() { this->FillIndex(); }
    // The item that stood there at the last BuildIndex; null for any other position.
    [[nodiscard]] T GetAt(int index) const { return this->IndexedItem(index); }
};
