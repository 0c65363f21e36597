#pragma once

#include "Wizard/FieldMap.h"

#include <map>

// The headers that web portals and mobile phones write over the columns of an address book, in rows of synonyms.

// The row that holds the header, counted from 1; 0 when none does. Blanks around it and the case of its letters do not
// count.
[[nodiscard]] int FindAddrSynonymRow(std::string_view header);
// The row of each column whose header has one, by column.
[[nodiscard]] std::map<int, int> FindAddrSynonymRows(std::span<const std::string> headers);
// The headers of a row, the most usual first; none for row 0.
[[nodiscard]] std::vector<std::string> GetAddrSynonyms(int row);

// Maps the address-book fields that are still free by those headers: an earlier row goes before a later one, and a
// row's own headers go in their order. `rowOfColumn` holds the row of each list column that has one.
void MatchAddrSynonyms(CFieldMap& map, std::span<const std::string> headers, const std::map<int, int>& rowOfColumn);
// The same, finding the rows itself.
void MatchAddrSynonyms(CFieldMap& map, std::span<const std::string> headers);
