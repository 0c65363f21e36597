#include "Wizard/FieldMap.h"

#include "FieldMenu.h"
#include "util/TextView.h"

#include <algorithm>

CFieldMap::CFieldMap(std::span<const SheetColumn> fields) : m_entries{{kNoFieldTitle, kNoColumn, false}}
{
    for (const SheetColumn& field : fields)
        m_entries.push_back({field.name, kNoColumn, field.required});
}

int CFieldMap::EntryOf(int column) const
{
    const auto found = std::ranges::find(m_entries, column, &_FIELD::column);
    return found == m_entries.end() ? kNoField : static_cast<int>(found - m_entries.begin());
}

const CFieldMap::_FIELD* CFieldMap::FirstMissing() const
{
    const auto isMissing = [](const _FIELD& field) { return field.required && field.column == kNoColumn; };
    const auto found = std::ranges::find_if(m_entries, isMissing);
    return found == m_entries.end() ? nullptr : &*found;
}

void CFieldMap::Assign(int column, int entry)
{
    m_entries[EntryOf(column)].column = kNoColumn;
    if (entry != kNoField)
        m_entries[entry].column = column;
}

void CFieldMap::MatchHeader(std::span<const std::string> headers, const char* header, int entry)
{
    for (int column = 0; column < std::ssize(headers) && m_entries[entry].column == kNoColumn; ++column)
    {
        if (ETextView(headers[column]).Trimmed().EqualsNoCase(header) && EntryOf(column) == kNoField)
            Assign(column, entry);
    }
}

void CFieldMap::MatchNames(std::span<const std::string> headers)
{
    for (int entry = kNoField + 1; entry < std::ssize(m_entries); ++entry)
        MatchHeader(headers, m_entries[entry].name, entry);
}
