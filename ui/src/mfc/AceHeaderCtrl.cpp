#include "mfc/AceHeaderCtrl.h"

#include "mfc/AceDC.h"

#include <array>

namespace
{
constexpr COLORREF kTextColour = RGB(0, 0, 0xFF);
constexpr int kDividerInset = 2;

void DrawTrailingBitmap(CDC& dc, HBITMAP bitmap, CRect& rect)
{
    BITMAP info{};
    if (!GetObject(bitmap, sizeof(info), &info))
        return;
    rect.right -= info.bmWidth;
    dc.DrawBitmap(rect.right, rect.top + (rect.Height() - info.bmHeight) / 2, info.bmWidth, info.bmHeight, bitmap, 0,
                  0);
    rect.right -= CAceHeaderCtrl::kItemMargin;
}

void DrawLine(CDC& dc, CPoint from, CPoint to, int systemColour)
{
    const CPen pen(PS_SOLID, 1, GetSysColor(systemColour));
    const CSelection selected(dc, pen);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}
} // namespace

void DrawLeadingImage(CDC& dc, HIMAGELIST images, int image, CRect& rect)
{
    int cx = 0;
    int cy = 0;
    if (!images || !ImageList_GetIconSize(images, &cx, &cy))
        return;
    if (rect.Width() >= cx)
        ImageList_Draw(images, image, dc, rect.left, rect.top + (rect.Height() - cy) / 2, ILD_TRANSPARENT);
    rect.left += cx + CAceHeaderCtrl::kItemMargin;
}

IMPLEMENT_DYNAMIC(CAceHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CAceHeaderCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(HDM_LAYOUT, &CAceHeaderCtrl::OnLayout)
END_MESSAGE_MAP()

void CAceHeaderCtrl::SetSortState(int column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
    Invalidate();
}

int CAceHeaderCtrl::GetItemImage(int index) const
{
    HDITEM item{};
    item.mask = HDI_IMAGE;
    return GetItem(index, &item) && item.iImage > 0 ? item.iImage : 0;
}

void CAceHeaderCtrl::SetItemImage(int index, int image)
{
    if (image == GetItemImage(index))
        return;
    HDITEM item{};
    item.mask = HDI_IMAGE;
    item.iImage = image;
    SetItem(index, &item);
    Invalidate(false);
}

UINT CAceHeaderCtrl::GetItemAlignment(int index) const
{
    HDITEM item{};
    item.mask = HDI_FORMAT;
    GetItem(index, &item);
    switch (item.fmt & HDF_JUSTIFYMASK)
    {
    case HDF_RIGHT:
        return DT_RIGHT;
    case HDF_CENTER:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

void CAceHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_doubleBuffer)
    {
        CAceDC buffer(&dc);
        Paint(buffer);
    }
    else
    {
        Paint(dc);
    }
}

void CAceHeaderCtrl::Paint(CDC& dc)
{
    CRect frame = GetClientRect();
    dc.FillSolidRect(frame, m_background);
    const CSelection font(dc, GetFont());
    dc.SetBkMode(TRANSPARENT);

    const int count = GetItemCount();
    for (int order = 0; order < count; ++order)
    {
        const int index = OrderToIndex(order);
        CRect rect;
        GetItemRect(index, rect);
        frame.right = rect.right;
        if (order > 0)
        {
            const int height = rect.Height() - 2 * kDividerInset;
            dc.FillSolidRect(rect.left - 1, rect.top + kDividerInset, 1, height, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(rect.left, rect.top + kDividerInset, 1, height, GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        if (!RectVisible(dc, rect))
            continue;

        std::array<char, MAX_PATH> text{};
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_BITMAP | HDI_IMAGE;
        item.pszText = text.data();
        item.cchTextMax = text.size();
        GetItem(index, &item);
        rect.DeflateRect(kItemMargin, 0);
        DrawItem(&dc, index, rect, item);
    }
    if (count > 0)
        dc.Draw3dRect(frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void CAceHeaderCtrl::DrawItem(CDC* dc, int index, CRect rect, const HDITEM& item)
{
    if (item.iImage > 0)
        DrawLeadingImage(*dc, GetImageList(), item.iImage, rect);
    DrawTrailingBitmap(*dc, item.hbm, rect);
    if (index == m_sortColumn)
        DrawSortArrow(*dc, rect);
    if (!item.pszText || rect.IsRectEmpty())
        return;

    dc->SetTextColor(kTextColour);
    dc->DrawText(item.pszText, rect,
                 GetItemAlignment(index) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// A sunken triangle at the right end of `rect`, which gives up the room.
void CAceHeaderCtrl::DrawSortArrow(CDC& dc, CRect& rect) const
{
    const int half = rect.Height() / 4;
    const int middle = rect.CenterPoint().y;
    const int baseY = m_ascending ? middle + half : middle - half;
    const CPoint right(rect.right - 1, baseY);
    const CPoint left(right.x - 2 * half, baseY);
    const CPoint tip(right.x - half, 2 * middle - baseY);

    DrawLine(dc, left, tip, COLOR_BTNSHADOW);
    DrawLine(dc, tip, right, COLOR_BTNHIGHLIGHT);
    DrawLine(dc, right, left, m_ascending ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    rect.right = left.x - kItemMargin;
}

void CAceHeaderCtrl::OnSysColorChange()
{
    Default();
    m_background = GetSysColor(COLOR_BTNFACE);
}

LRESULT CAceHeaderCtrl::OnLayout(WPARAM, LPARAM layout)
{
    const LRESULT result = Default();
    if (m_framed)
    {
        const int borders = 2 * GetSystemMetrics(SM_CYBORDER);
        const auto& placement = *reinterpret_cast<const HDLAYOUT*>(layout);
        placement.pwpos->cy += borders;
        placement.prc->top += borders;
    }
    return result;
}
