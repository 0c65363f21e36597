#pragma once

#include "util/EList.h"
#include "util/EString.h"

template <>
struct EListItem<EString::_Buffer*>
{
    static void Destroy(EString::_Buffer* record) { EString::Release(record); }
};

// A list of strings, for splitting and joining. Range-for yields a view of each entry.
class CEStringList
{
    using Records = CEList<EString::_Buffer>;

public:
    struct Iterator
    {
        Records::Iterator record;

        ETextView operator*() const { return *record ? (*record)->View() : ETextView(""); }
        void operator++() { ++record; }
        bool operator==(const Iterator&) const = default;
    };

    CEStringList() = default;
    CEStringList(CEStringList&&) = default;
    CEStringList& operator=(CEStringList&&) = default;
    virtual ~CEStringList() = default;

    // Replaces the entries by the pieces of `text` and returns their count. Empty pieces stay; an empty text has none.
    int Split(ETextView text, ETextView separator, bool trim = false);
    [[nodiscard]] CEString Join(ETextView separator) const;

    CEStringList& Add(CEString text);
    virtual void RemoveAll() { m_list.Clear(); }

    // Shares the entry, which stays valid even after the list is gone. Empty for a position outside the list.
    [[nodiscard]] CEStringPtr GetAt(int index) const { return CEStringPtr(m_list.GetAt(index)); }
    [[nodiscard]] int GetCount() const { return m_list.GetCount(); }
    [[nodiscard]] bool IsEmpty() const { return m_list.IsEmpty(); }

    [[nodiscard]] Iterator begin() const { return {m_list.begin()}; }
    [[nodiscard]] Iterator end() const { return {m_list.end()}; }

private:
    Records m_list;
};
