#pragma once

// The rules that a row of the sheet must keep.

#include "Import/ColumnMap.h"
#include "Import/Company.h"

#include <functional>
#include <span>

namespace Import
{
// One row's texts by field; empty for a field that no column shows.
struct RowValues
{
    std::array<std::string, g_ImportFields.size()> texts;

    std::string& operator[](Field field) { return texts[static_cast<size_t>(field)]; }
    const std::string& operator[](Field field) const { return texts[static_cast<size_t>(field)]; }
};

// For each ID, whether it comes again further down in any letter case.
[[nodiscard]] std::vector<bool> FindRepeatedIds(std::span<const std::string_view> ids);

// Fills the row's record, and adds the row's department to the company when it is new. `isIdTaken` is asked only
// about a well-formed ID.
void CheckRow(const RowValues& row, const std::function<bool()>& isIdTaken, Company& company, MLIData& record);
} // namespace Import
