#include "mfc/AceListCtrl.h"

namespace
{
constexpr COLORREF kProgressFrame = RGB(0xB2, 0xB2, 0xB2);
constexpr COLORREF kProgressBack = RGB(0xCD, 0xCD, 0xCD);
constexpr COLORREF kProgressBar = RGB(0x00, 0xD3, 0x28);
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr int kComplete = 100;
constexpr int kProgressInset = 2;
constexpr int kBoxLeft = 5;
constexpr int kBoxFrame = 2;
constexpr int kBoxTextGap = 4;
constexpr int kTextInset = 3;
constexpr UINT kOneLine = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// Every percent takes the same whole number of pixels, where there is at least one for each.
int BarWidth(int value, int width)
{
    if (value >= kComplete)
        return width;
    return width >= kComplete ? value * (width / kComplete) : value * width / kComplete;
}

void DrawProgressCell(CDC& dc, CRect rect, const AListCell& cell)
{
    rect.DeflateRect(kProgressInset, kProgressInset);
    dc.FillSolidRect(rect, kProgressBack);
    dc.Draw3dRect(rect, kProgressFrame, kProgressFrame);
    if (cell.value > 0)
        dc.FillSolidRect(rect.left, rect.top + kProgressInset, BarWidth(cell.value, rect.Width()),
                         rect.Height() - 2 * kProgressInset, kProgressBar);
    if (cell.showProgressText)
    {
        rect.DeflateRect(1, 1);
        rect.OffsetRect(0, 1);
        dc.DrawText(CAceListCtrl::FormatProgress(cell.text, cell.value), rect, kOneLine | DT_CENTER | DT_NOCLIP);
    }
}

// Seven strokes from right to left: down to the point, then up the short arm.
void DrawTick(CDC& dc, const CRect& box, COLORREF colour)
{
    constexpr int kStrokeTops[] = {0, 1, 2, 3, 4, 3, 2};
    constexpr int kStrokeLength = 3;
    constexpr int kRightmost = 9;

    int x = box.left + kRightmost;
    for (const int top : kStrokeTops)
        dc.FillSolidRect(x--, box.CenterPoint().y - kStrokeLength + top, 1, kStrokeLength, colour);
}
} // namespace

IMPLEMENT_DYNAMIC(CAceListCtrl, CAListCtrl)

BEGIN_MESSAGE_MAP(CAceListCtrl, CAListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CAceListCtrl::OnCustomDraw)
END_MESSAGE_MAP()

std::string CAceListCtrl::FormatProgress(std::string_view pattern, int value)
{
    if (value < 1)
        return std::string(pattern);
    if (pattern.empty())
        pattern = "%d%%";

    std::string text;
    while (!pattern.empty())
    {
        const bool isValue = pattern.starts_with("%d");
        text += isValue ? std::to_string(value) : std::string(1, pattern.front());
        pattern.remove_prefix(isValue || pattern.starts_with("%%") ? 2 : 1);
    }
    return text;
}

void CAceListCtrl::OnCustomDraw(NMHDR* notification, LRESULT* result)
{
    auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(notification);
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
    case CDDS_ITEMPREPAINT:
        *result = CDRF_NOTIFYITEMDRAW; // from an item, the same value asks for its sub-items
        break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        DrawCell(draw);
        *result = CDRF_SKIPDEFAULT;
        break;
    default:
        *result = CDRF_DODEFAULT;
    }
}

void CAceListCtrl::DrawCell(NMLVCUSTOMDRAW& draw)
{
    const int item = static_cast<int>(draw.nmcd.dwItemSpec);
    const int column = draw.iSubItem;
    const CRect rect = GetCellRect(item, column);
    CDC dc(draw.nmcd.hdc);
    if (!RectVisible(dc, rect))
        return;

    const AListCell plain;
    const AListCell* own = GetCell(item, column);
    const AListCell& cell = own ? *own : plain;
    draw.clrText = cell.enabled ? cell.textColour : m_sysColors.greyText;
    draw.clrTextBk = cell.backColour;
    GetItemColors(item, column > 0, &draw.clrText, &draw.clrTextBk);

    const CSavedDC saved(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    dc.FillSolidRect(rect, draw.clrTextBk);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(draw.clrText);
    if (cell.progress)
        DrawProgressCell(dc, rect, cell);
    else if (cell.check != CellCheck::None)
        DrawCheckCell(dc, rect, cell, GetItemText(item, column));
    else
        DrawTextCell(dc, rect, cell, GetItemText(item, column), m_header.GetItemAlignment(column));
}

void CAceListCtrl::DrawCheckCell(CDC& dc, CRect rect, const AListCell& cell, const CString& text) const
{
    const int side = rect.Height() - 2;
    const int left = text.IsEmpty() ? (rect.Width() - side) / 2 : kBoxLeft;
    const CRect box(CPoint(rect.left + left, rect.top + 1), CSize(side, side));
    CRect inside = box;
    inside.DeflateRect(kBoxFrame, kBoxFrame);
    dc.FillSolidRect(box, kBlack);
    dc.FillSolidRect(inside, m_sysColors.window);
    if (cell.check == CellCheck::Checked)
        DrawTick(dc, box, cell.enabled ? kBlack : m_sysColors.greyText);

    rect.left = box.right + kBoxTextGap;
    dc.DrawText(text.View(), rect, kOneLine | DT_LEFT | DT_END_ELLIPSIS);
}

void CAceListCtrl::DrawTextCell(CDC& dc, CRect rect, const AListCell& cell, const CString& text, UINT alignment) const
{
    rect.left += CAceHeaderCtrl::kItemMargin;
    if (cell.imageIndex >= 0)
        DrawLeadingImage(dc, GetImageList(LVSIL_SMALL), cell.imageIndex, rect);

    CFont bold;
    if (cell.bold)
    {
        LOGFONT font = dc.GetLogFont();
        font.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&font);
    }
    const CSelection font(dc, bold);
    rect.DeflateRect(kTextInset, 0);
    dc.DrawText(text.View(), rect, kOneLine | alignment | DT_END_ELLIPSIS);
}
