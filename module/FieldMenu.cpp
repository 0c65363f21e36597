#include "FieldMenu.h"

#include "mfc/MenuEx.h"

std::optional<int> TrackFieldMenu(CWnd& owner, const std::vector<FieldMenuItem>& items, int currentField,
                                  UINT itemState)
{
    constexpr UINT kTitleCommand = 0xFFF0;
    constexpr int kTickIcon = 1;

    CMenuEx menu(&owner, owner.GetFont());
    menu.LoadIconStrip();
    menu.CreatePopupMenu();
    menu.AppendItem(kTitleCommand, CMenuEx::kNoIcon, "항목변경하기", MF_DISABLED | MF_GRAYED);
    menu.AppendSeparator();
    for (const auto& [field, text] : items)
        menu.AppendItem(field + 1, field == currentField ? kTickIcon : CMenuEx::kNoIcon, text, itemState);

    CPoint cursor;
    ::GetCursorPos(&cursor);
    const int command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_VERTICAL, cursor.x, cursor.y, &owner);
    for (const FieldMenuItem& item : items)
    {
        if (item.field + 1 == command)
            return item.field;
    }
    return std::nullopt;
}
