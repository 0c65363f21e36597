#pragma once

#include "util/AceStr.h"
#include "util/QuarnList.h"

// The pieces of a path such as "a/b/c". Range-for yields a CAceStr* for each.
class CQuarnStrList
{
public:
    virtual ~CQuarnStrList() = default;

    // Replaces the entries by the non-empty pieces between the slashes and returns their count. A length below 1 means
    // up to the NUL. An empty text returns 0 and leaves the entries as they are.
    int Split(const char* text, int length = 0);
    // Returns the stored copy, or null when it is empty.
    const char* Add(ETextView text);

    [[nodiscard]] int GetCount() const { return m_list.GetCount(); }
    // Positions are those of the last Split; null for any other.
    [[nodiscard]] const CAceStr* GetAt(int index) const { return m_list.GetAt(index); }

    [[nodiscard]] auto begin() const { return m_list.begin(); }
    [[nodiscard]] auto end() const { return m_list.end(); }

private:
    CQuarnList<CAceStr*> m_list;
};
