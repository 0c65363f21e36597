#pragma once

#include "Data/SheetColumns.h"

#include <span>
#include <string>
#include <vector>

// Which column of a wizard's list holds which field. No field is in two columns.
class CFieldMap
{
public:
    struct _FIELD
    {
        const char* name;
        int column;
        bool required;
    };

    static constexpr int kNoColumn = -1;
    static constexpr int kNoField = 0; // the first entry of every table

    // Entry i + 1 is fields[i]. Nothing is mapped.
    explicit CFieldMap(std::span<const SheetColumn> fields = {});

    [[nodiscard]] const std::vector<_FIELD>& Entries() const { return m_entries; }
    [[nodiscard]] int EntryOf(int column) const;
    // The first required field without a column, or null.
    [[nodiscard]] const _FIELD* FirstMissing() const;

    // The column gives up the field it had, and the field its column.
    void Assign(int column, int entry);

    // Gives a field that is still free the first free column under that header; blanks around it and the case of its
    // letters do not count. `headers` has a text for every list column.
    void MatchHeader(std::span<const std::string> headers, const char* header, int entry);
    // MatchHeader for every field, under its own name.
    void MatchNames(std::span<const std::string> headers);

private:
    std::vector<_FIELD> m_entries;
};
