#pragma once

#include "util/EList.h"
#include "util/EString.h"

// A tree node that owns its payload and its children.
class CETree
{
public:
    class Data
    {
    public:
        virtual ~Data() = default;

        // A short and a long text of the payload. Both return `out`.
        virtual CEString* Dump(CEString* out) const = 0;
        virtual CEString* ToString(CEString* out) const = 0;
        // Runs just before the tree deletes the payload.
        virtual void OnDelete() = 0;
        [[nodiscard]] virtual bool IsEqual(const Data* other) const = 0;

        CETree* m_node = nullptr; // the node that holds this payload
        CETree* m_parentNode = nullptr;
    };

    CETree() = default;
    CETree(const CETree&) = delete;
    CETree& operator=(const CETree&) = delete;
    virtual ~CETree();

    [[nodiscard]] virtual Data* GetData() const { return m_data.get(); }

    // Appends a child that holds `data`, and points the payload at that child and at this node.
    CETree* AddChild(std::unique_ptr<Data> data);
    // Deletes the children, then the payload, and forgets the parent.
    void Clear();
    // Appends all descendants in pre-order to `out`, which from then on deletes nothing. Returns its count.
    int GetDescendants(CEList<CETree>* out) const;

    std::unique_ptr<Data> m_data;
    CEList<CETree> m_children;
    CETree* m_parent = nullptr;
};
