#pragma once

#include "Wnd.h"

#include <optional>
#include <vector>

// The first item of the menu, and the title of a column that shows no field.
inline constexpr char kNoFieldTitle[] = "▼선택안함";

struct FieldMenuItem
{
    int field; // the field's index in its table
    CString text;
};

// Asks at the cursor which field a list column is to show: the "항목변경하기" menu of the import wizards. The item
// of `currentField` carries the tick; `itemState` takes MF_CHECKED and the like. An item's command is its field plus
// one. Answers the chosen field, or nothing when the menu was dismissed.
std::optional<int> TrackFieldMenu(CWnd& owner, const std::vector<FieldMenuItem>& items, int currentField,
                                  UINT itemState = 0);
