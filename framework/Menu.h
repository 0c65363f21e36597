#pragma once

#include "Wnd.h"

// Owns a popup menu. Any CWnd that shows it passes the owner-draw messages on to DrawItem and MeasureItem.
class CMenu : public CObject
{
    DECLARE_DYNAMIC(CMenu)

    CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() override;

    static CMenu* FromHandlePermanent(HMENU menu);
    // The menu that holds the item; the message itself names none.
    static CMenu* FromItem(const MEASUREITEMSTRUCT& item);

    bool CreatePopupMenu();
    operator HMENU() const { return m_menu.Get(); }

    // `content` is the text or, with MF_OWNERDRAW, the item data. With MF_POPUP `id` is a menu's handle.
    bool AppendMenu(UINT flags, UINT_PTR id = 0, const void* content = nullptr);
    [[nodiscard]] int GetMenuItemCount() const { return ::GetMenuItemCount(m_menu.Get()); }
    // With TPM_RETURNCMD the chosen id, or 0.
    int TrackPopupMenu(UINT flags, int x, int y, const CWnd* owner);

    virtual void DrawItem(DRAWITEMSTRUCT*) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT*) {}

private:
    UniqueMenu m_menu;
};
