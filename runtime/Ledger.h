#pragma once

// Calls nothing of Windows, so that a native build can check it under ThreadSanitizer.
#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>

// A list that any thread may add to and walk at the same time. An entry becomes the head only once its item and its
// link are set, and the link stays until Clear; so a walk sees every entry added before it began, perhaps some added
// meanwhile, and never one half made. Entries are not removed one by one: an item that its user gives up stays,
// marked free within the item, for the next user to claim with an atomic operation of its own, and what changes in
// an item after it was added is for its users to guard. Clear must have the list to itself. It has no destructor,
// because it is used after all of those have run.
template <class Item>
class Ledger
{
    static_assert(std::is_trivially_copyable_v<Item> && std::is_trivially_destructible_v<Item>);

public:
    // Null when out of memory.
    Item* Add(const Item& item)
    {
        void* const memory = std::malloc(sizeof(Entry));
        if (!memory)
            return nullptr;
        auto* entry = new (memory) Entry{item, m_first.load(std::memory_order_relaxed)};
        // Release, so that a walk that finds the entry also finds its item and link set.
        while (!m_first.compare_exchange_weak(entry->next, entry, std::memory_order_release, std::memory_order_relaxed))
        {
        }
        return &entry->item;
    }

    void ForEach(auto visit) const
    {
        for (const Entry* entry = m_first.load(std::memory_order_acquire); entry; entry = entry->next)
            visit(entry->item);
    }

    // The first item for which claim(item) answers true, or null.
    Item* Claim(auto claim)
    {
        for (Entry* entry = m_first.load(std::memory_order_acquire); entry; entry = entry->next)
            if (claim(entry->item))
                return &entry->item;
        return nullptr;
    }

    void Clear(auto release)
    {
        // One at a time, so that an entry that release adds is cleared too.
        while (Entry* entry = m_first.load(std::memory_order_acquire))
        {
            m_first.store(entry->next, std::memory_order_relaxed);
            release(entry->item);
            std::free(entry);
        }
    }

private:
    struct Entry
    {
        Item item;
        Entry* next;
    };

    std::atomic<Entry*> m_first = nullptr;
};
