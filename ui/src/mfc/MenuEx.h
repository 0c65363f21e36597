#pragma once

#include "Menu.h"
#include "Wnd.h"

#include <memory>
#include <optional>
#include <vector>

// What one item of a CMenuEx shows.
struct CMenuObject
{
    struct Colours
    {
        COLORREF back;
        COLORREF text;
    };

    int iconIndex = -1; // outside the strip: no icon
    UINT id = 0;
    CString text;
    bool highlighted = false;
    std::optional<Colours> ownColours;

    [[nodiscard]] bool IsSeparator() const { return id == 0 && !highlighted && !ownColours; }
};

// A flat, owner-drawn popup menu with optional icons:
//
//     CMenuEx menu(this, GetFont());
//     menu.CreatePopupMenu();
//     menu.AppendItem(kOpen, CMenuEx::kNoIcon, "Open");
//     menu.TrackPopupMenu(TPM_RETURNCMD, x, y, this);
class CMenuEx : public CMenu
{
public:
    static constexpr int kNoIcon = -1;
    static constexpr UINT kIconStripBitmap = 14002;

    // Without a font the owner's is used.
    explicit CMenuEx(CWnd* owner, HFONT font = nullptr);

    // Loads the square icons that lie side by side in the bitmap kIconStripBitmap.
    void LoadIconStrip();

    // Makes the data of an MF_OWNERDRAW item. The menu owns it.
    CMenuObject* AddMenuObject(UINT id, int iconIndex, const char* text);

    // AddMenuObject and AppendMenu in one. `state` takes MF_GRAYED, MF_CHECKED and the like.
    CMenuObject* AppendItem(UINT id, int iconIndex, const char* text, UINT state = 0);
    void AppendSeparator();

    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    void DrawIcon(CDC& dc, const CRect& item, int index);

    CWnd* m_owner;
    std::vector<std::unique_ptr<CMenuObject>> m_items;
    CFont m_font;
    CBitmap m_iconStrip;
    int m_iconSize = 0;
    int m_iconCount = 0;
};
