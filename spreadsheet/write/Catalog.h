#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace QE
{
// Numbers distinct values in the order in which they first turn up, as both workbook formats do with texts and styles.
template <class Value>
class Catalog
{
public:
    uint32_t IndexOf(const Value& value)
    {
        const auto [entry, added] = m_indexes.try_emplace(value, static_cast<uint32_t>(m_values.size()));
        if (added)
            m_values.push_back(value);
        return entry->second;
    }

    [[nodiscard]] const std::vector<Value>& Values() const { return m_values; }

private:
    std::map<Value, uint32_t> m_indexes;
    std::vector<Value> m_values;
};
} // namespace QE
