#include "mfc/MenuEx.h"

#include "mfc/gdiplus/EGPColor.h"

namespace
{
constexpr COLORREF kBack = RGB(0xF4, 0xF4, 0xF4);
constexpr COLORREF kSelectedBack = RGB(0xEA, 0xD8, 0xC7);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kDisabledText = RGB(0x96, 0x96, 0x96);
constexpr COLORREF kSeparatorLine = RGB(0xDD, 0xDD, 0xDD);
constexpr CMenuObject::Colours kHighlighted{RGB(0x00, 0x6D, 0xB4), RGB(0xFF, 0xFF, 0xFF)};

constexpr int kSeparatorHeight = 5;
constexpr int kMargin = 2;
constexpr int kMenuIconGap = 4;
constexpr CSize kTextPadding{4, 6};
constexpr int kFallbackFontTenths = 90;

CMenuObject::Colours ColoursOf(const CMenuObject& object, const DRAWITEMSTRUCT& item)
{
    if (object.ownColours)
        return *object.ownColours;
    if (object.highlighted)
        return kHighlighted;
    const bool selected = (item.itemState & ODS_SELECTED) && (item.itemAction & (ODA_SELECT | ODA_FOCUS));
    return {selected ? kSelectedBack : kBack, item.itemState & ODS_GRAYED ? kDisabledText : kText};
}
} // namespace

CMenuEx::CMenuEx(CWnd* owner, HFONT font) : m_owner(owner)
{
    if (!font && owner)
        font = owner->GetFont();
    if (LOGFONT description{}; GetObject(font, sizeof(description), &description))
        m_font.CreateFontIndirect(&description);
    else
        m_font.CreatePointFont(kFallbackFontTenths, "굴림체");
}

void CMenuEx::LoadIconStrip()
{
    BITMAP strip{};
    const bool loaded = m_iconStrip.LoadBitmap(kIconStripBitmap) && m_iconStrip.GetBitmap(&strip);
    m_iconSize = loaded ? strip.bmHeight : 0;
    m_iconCount = m_iconSize > 0 ? strip.bmWidth / m_iconSize : 0;
}

CMenuObject* CMenuEx::AddMenuObject(UINT id, int iconIndex, const char* text)
{
    CMenuObject& object = *m_items.emplace_back(std::make_unique<CMenuObject>());
    object.id = id;
    object.iconIndex = iconIndex;
    object.text = text;
    return &object;
}

CMenuObject* CMenuEx::AppendItem(UINT id, int iconIndex, const char* text, UINT state)
{
    CMenuObject* object = AddMenuObject(id, iconIndex, text);
    AppendMenu(MF_OWNERDRAW | state, id, object);
    return object;
}

void CMenuEx::AppendSeparator()
{
    AppendItem(0, kNoIcon, nullptr, MF_SEPARATOR);
}

void CMenuEx::MeasureItem(MEASUREITEMSTRUCT* item)
{
    const auto& object = *reinterpret_cast<const CMenuObject*>(item->itemData);
    if (object.IsSeparator())
    {
        item->itemHeight = kSeparatorHeight;
        return;
    }

    CClientDC dc(m_owner);
    const CSelection font(dc, m_font);
    CRect text;
    dc.DrawText(object.text.View(), text, DT_CALCRECT | DT_SINGLELINE);
    item->itemWidth = text.Width() + kTextPadding.cx + m_iconSize;
    item->itemHeight = text.Height() + kTextPadding.cy;
}

void CMenuEx::DrawItem(DRAWITEMSTRUCT* item)
{
    const auto& object = *reinterpret_cast<const CMenuObject*>(item->itemData);
    CDC dc(item->hDC);
    const CRect rect = item->rcItem;
    if (object.IsSeparator())
    {
        dc.FillSolidRect(rect, kBack);
        dc.FillSolidRect(rect.left, rect.top + kSeparatorHeight / 2, rect.Width(), 1, kSeparatorLine);
        return;
    }

    const CMenuObject::Colours colours = ColoursOf(object, *item);
    dc.FillSolidRect(rect, colours.back);
    DrawIcon(dc, rect, object.iconIndex);

    const CSavedDC saved(dc);
    const CSelection font(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colours.text);
    CRect text = rect;
    text.DeflateRect(kMargin + (m_iconSize > 0 ? m_iconSize + kMenuIconGap : 0), kMargin, 0, kMargin);
    dc.DrawText(object.text.View(), text, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

void CMenuEx::DrawIcon(CDC& dc, const CRect& item, int index)
{
    if (index < 0 || index >= m_iconCount)
        return;
    CDC strip;
    strip.CreateCompatibleDC(dc);
    const CSelection selected(strip, m_iconStrip);
    GdiTransparentBlt(dc, item.left + kMargin, item.top + (item.Height() - m_iconSize) / 2, m_iconSize, m_iconSize,
                      strip, index * m_iconSize, 0, m_iconSize, m_iconSize, kColorKey);
}
