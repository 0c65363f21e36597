#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// How a list destroys an item it owns. Specialise it for items that `delete` does not fit.
template <class P>
struct EListItem
{
    static void Destroy(P item) { delete item; }
};

// A list never owns a window.
struct HWND__;
template <>
struct EListItem<HWND__*>
{
    static void Destroy(HWND__* /*window*/) {}
};

// What CEList and CQuarnList share: a doubly linked list of the pointers P, with an index of its nodes for access by
// position. Range-for yields the pointers.
template <class P>
class ELinkedList
{
public:
    struct Node
    {
        P item;
        Node* prev;
        Node* next;
    };

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = P;
        using difference_type = std::ptrdiff_t;
        using pointer = const P*;
        using reference = const P&;

        Iterator() = default;
        explicit Iterator(const Node* node) : m_node(node) {}

        reference operator*() const { return m_node->item; }
        Iterator& operator++()
        {
            m_node = m_node->next;
            return *this;
        }
        Iterator operator++(int) { return Iterator(std::exchange(m_node, m_node->next)); }
        bool operator==(const Iterator&) const = default;

    private:
        const Node* m_node = nullptr;
    };

    ELinkedList(const ELinkedList&) = delete;
    ELinkedList& operator=(const ELinkedList&) = delete;

    [[nodiscard]] Iterator begin() const { return Iterator(m_head); }
    [[nodiscard]] Iterator end() const { return Iterator(); }

    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] bool IsEmpty() const { return m_count == 0; }
    // The first and the last item; null in an empty list.
    [[nodiscard]] P GetHead() const { return m_head ? m_head->item : nullptr; }
    [[nodiscard]] P GetTail() const { return m_tail ? m_tail->item : nullptr; }
    [[nodiscard]] Node* GetHeadNode() const { return m_head; }
    [[nodiscard]] Node* GetTailNode() const { return m_tail; }
    [[nodiscard]] int GetIndexCount() const { return static_cast<int>(m_index.size()); }

    [[nodiscard]] Node* FindNode(P item) const
    {
        Node* node = m_head;
        while (node && node->item != item)
            node = node->next;
        return node;
    }

    // Makes the list a view of items owned elsewhere: it never destroys them.
    void SetNoDelete(bool noDelete = true) { m_noDelete = noDelete; }

protected:
    ELinkedList() = default;
    ELinkedList(ELinkedList&& other) noexcept { Swap(other); }
    ELinkedList& operator=(ELinkedList&& other) noexcept
    {
        ELinkedList old(std::move(other));
        Swap(old);
        return *this;
    }
    ~ELinkedList() { DeleteNodes(true); }

    void Link(P item, Node* prev, Node* next)
    {
        auto* node = new Node{item, prev, next};
        (prev ? prev->next : m_head) = node;
        (next ? next->prev : m_tail) = node;
        ++m_count;
    }

    void DeleteNode(Node* node)
    {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        delete node;
    }

    // The list is empty before the first item dies, so an item's destructor may look at it.
    void DeleteNodes(bool deleteItems)
    {
        Node* node = std::exchange(m_head, nullptr);
        m_tail = nullptr;
        m_count = 0;
        m_index = std::vector<Node*>();
        while (node)
        {
            if (deleteItems && !m_noDelete && node->item)
                EListItem<P>::Destroy(node->item);
            delete std::exchange(node, node->next);
        }
    }

    void DropIndex() const { m_index.clear(); }

    void FillIndex() const
    {
        DropIndex();
        m_index.reserve(static_cast<size_t>(m_count));
        for (Node* node = m_head; node; node = node->next)
            m_index.push_back(node);
    }

    [[nodiscard]] P IndexedItem(int index) const
    {
        return index >= 0 && index < GetIndexCount() ? m_index[static_cast<size_t>(index)]->item : nullptr;
    }

private:
    void Swap(ELinkedList& other) noexcept
    {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_index, other.m_index);
        std::swap(m_count, other.m_count);
        std::swap(m_noDelete, other.m_noDelete);
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    mutable std::vector<Node*> m_index;
    int m_count = 0;
    bool m_noDelete = false;
};
