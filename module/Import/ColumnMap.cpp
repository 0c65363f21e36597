#include "Import/ColumnMap.h"

#include "util/EString.h"

#include <algorithm>

namespace Import
{
ColumnMap::ColumnMap(int sheetColumns) : m_fields(std::max(sheetColumns, 0), Field::None)
{
    m_columns.fill(kNoColumn);
    for (int column = 1; column <= GetCount() && column < std::ssize(g_ImportFields); ++column)
        Assign(column, g_ImportFields[column].field);
}

const _FIELD& ColumnMap::FieldAt(int column) const
{
    return g_ImportFields[static_cast<size_t>(m_fields.at(column - 1))];
}

bool ColumnMap::Offers(Field field) const
{
    return field < Field::Password || GetCount() >= static_cast<int>(Field::Password);
}

std::vector<FieldMenuItem> ColumnMap::MenuItems() const
{
    std::vector<FieldMenuItem> items;
    for (const auto& [field, title, width] : g_ImportFields)
    {
        if (Offers(field))
            items.push_back({static_cast<int>(field), CEString::Format("[%d]%s", ColumnOf(field), title).c_str()});
    }
    return items;
}

int ColumnMap::Assign(int column, Field field)
{
    const int vacated = field != Field::None && ColumnOf(field) != column ? ColumnOf(field) : kNoColumn;
    if (vacated != kNoColumn)
        m_fields[vacated - 1] = Field::None;

    Field& shown = m_fields.at(column - 1);
    if (shown != Field::None)
        m_columns[static_cast<size_t>(shown)] = kNoColumn;
    shown = field;
    m_columns[static_cast<size_t>(field)] = column;
    return vacated;
}
} // namespace Import
