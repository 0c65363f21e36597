#include "Menu.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<CMenu*>& LiveMenus()
{
    static std::vector<CMenu*> menus;
    return menus;
}

CMenu* FindMenu(const std::function<bool(HMENU)>& test)
{
    const auto found = std::ranges::find_if(LiveMenus(), [&](const CMenu* menu) { return test(*menu); });
    return found == LiveMenus().end() ? nullptr : *found;
}

bool Holds(HMENU menu, const MEASUREITEMSTRUCT& wanted)
{
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position)
    {
        MENUITEMINFO item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_ID | MIIM_DATA;
        if (GetMenuItemInfo(menu, position, TRUE, &item) && item.wID == wanted.itemID &&
            item.dwItemData == wanted.itemData)
            return true;
    }
    return false;
}
} // namespace

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::CMenu()
{
    LiveMenus().push_back(this);
}

CMenu::~CMenu()
{
    std::erase(LiveMenus(), this);
}

CMenu* CMenu::FromHandlePermanent(HMENU menu)
{
    return menu ? FindMenu([&](HMENU live) { return live == menu; }) : nullptr;
}

CMenu* CMenu::FromItem(const MEASUREITEMSTRUCT& item)
{
    return item.CtlType == ODT_MENU ? FindMenu([&](HMENU live) { return Holds(live, item); }) : nullptr;
}

bool CMenu::CreatePopupMenu()
{
    m_menu.Reset(::CreatePopupMenu());
    return static_cast<bool>(m_menu);
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR id, const void* content)
{
    return ::AppendMenu(m_menu.Get(), flags, id, static_cast<const char*>(content));
}

int CMenu::TrackPopupMenu(UINT flags, int x, int y, const CWnd* owner)
{
    return ::TrackPopupMenu(m_menu.Get(), flags, x, y, 0, GetSafeHwnd(owner), nullptr);
}
