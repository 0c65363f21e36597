// The painting of a CEListCtrl.

#include "mfc/EListCtrl.h"

#include "mfc/NcFrame.h"

#include <algorithm>

struct CEListCtrl::CellLook
{
    int column;
    ARGB text;
    ARGB back;
    bool underMouse;
};

namespace
{
constexpr int kCellCheckBoxWidth = 20; // with its margin
constexpr ARGB kProgressOutline = 0xFFB2B2B2;

void DrawCheckBox(GP::EGP& context, ARGB pen, ARGB fill, bool checked)
{
    constexpr int kSize = 16;
    const int top = (context.Height() - kSize) / 2;
    context.FillRoundRect(pen, fill, kCellCheckBoxWidth - kSize, top, kSize, kSize, 2);
    if (!checked || !context.GetGraphics())
        return;
    const Gdiplus::Point mark[] = {{8, top + 7}, {11, top + 10}, {15, top + 5}};
    const Gdiplus::Pen stroke(pen, 2);
    context.GetGraphics()->DrawLines(&stroke, mark, std::size(mark));
}

// Draws the cell's own picture at x and answers its width.
int DrawCellImage(GP::EGP& context, const ELItem& cell, int x, bool underMouse)
{
    const auto picture = LoadImageResource(cell.image->resourceId, cell.image->kind);
    const CSize strip = ImageSize(picture.get());
    const int frames = cell.IsToggle() ? std::max(cell.image->frames, 1) : 1;
    const int frame = std::min(cell.checkState == ELItem::ToggleOn ? 2 : underMouse ? 1 : 0, frames - 1);
    const int width = strip.cx / frames;
    context.DrawImage(picture.get(), x, (context.Height() - strip.cy) / 2, width, strip.cy, frame * width, 0, width,
                      strip.cy);
    return width;
}
} // namespace

void CEListCtrl::DrawItem(DRAWITEMSTRUCT* item)
{
    // A row can be many times wider than the window, so only what shows of it is painted.
    CRect row = item->rcItem;
    CRect dirty;
    GetClipBox(item->hDC, dirty);
    row.left = std::max({row.left, dirty.left, 0L});
    row.right = std::min({row.right, dirty.right, GetClientRect().right});
    GP::EGP context(row.Width(), row.Height());
    context.Clear(m_backNormal);

    const int index = static_cast<int>(item->itemID);
    const std::span<const ELItem> cells = GetCells(index);
    GP::EGP cell; // one for the row, since it keeps its font
    for (int column = 0; column < std::ssize(cells); ++column)
    {
        CRect box;
        if (!GetCellRect(index, column, box) || box.IsRectEmpty() || box.right <= row.left || box.left >= row.right)
            continue;
        cell.Init(box.Width(), box.Height(), Gdiplus::SmoothingModeHighQuality);
        DrawCell(cell, cells[column], LookOf(cells[column], index, column, item->itemState));
        context.DrawImage(cell.GetBackBuffer(), box.left - row.left, box.top - row.top);
    }
    context.Flush(item->hDC, row.left, row.top);
}

CEListCtrl::CellLook CEListCtrl::LookOf(const ELItem& cell, int row, int column, UINT state) const
{
    const bool underMouse = row == m_hotRow && column == m_hotColumn;
    if (state & (ODS_SELECTED | ODS_GRAYED))
        return {column, m_textSelected, m_backSelected, underMouse};
    if ((state & ODS_FOCUS) != 0 || row == m_hotRow)
        return {column, m_textHot, m_backHot, underMouse};
    return {column, ColorOr(cell.textColour, m_textNormal), ColorOr(cell.backColour, m_backNormal), underMouse};
}

void CEListCtrl::DrawCell(GP::EGP& context, const ELItem& cell, const CellLook& look)
{
    context.Clear(look.back);
    if (cell.progressStyle != ELItem::kNoProgress)
    {
        DrawProgressCell(context, cell, look);
    }
    else if (cell.IsCheckBox())
    {
        DrawCheckBox(context, look.text, look.back, cell.checkState == ELItem::Checked);
        DrawCellText(context, cell, look, kCellCheckBoxWidth, look.text);
    }
    else
    {
        DrawCellContent(context, cell, look);
    }
}

void CEListCtrl::DrawCellContent(GP::EGP& context, const ELItem& cell, const CellLook& look)
{
    const int margin = m_header.m_cellMargin;
    const int imageWidth = cell.image ? DrawCellImage(context, cell, margin, look.underMouse)
                                      : DrawListImage(context, cell.imageIndex, look.back);
    DrawCellText(context, cell, look, margin + imageWidth, look.text);
}

// Draws an image of the small image list and answers its width.
int CEListCtrl::DrawListImage(GP::EGP& context, int image, ARGB back)
{
    HIMAGELIST images = image >= 0 ? GetImageList(LVSIL_SMALL) : nullptr;
    Gdiplus::Graphics* graphics = context.GetGraphics();
    int width = 0;
    int height = 0;
    if (!images || !graphics || !ImageList_GetIconSize(images, &width, &height))
        return 0;

    HDC dc = graphics->GetHDC();
    ImageList_DrawEx(images, image, dc, m_header.m_cellMargin, context.Height() / 2 - height / 2, 0, 0,
                     ToColorRef(back), CLR_NONE, ILD_NORMAL);
    graphics->ReleaseHDC(dc);
    return width;
}

void CEListCtrl::DrawProgressCell(GP::EGP& context, const ELItem& cell, const CellLook& look)
{
    constexpr int kInset = 4;
    constexpr int kFull = 100;
    const int width = context.Width();
    const int height = context.Height();
    context.FillRect(kOpaqueWhite, 2, 2, width - 4, height - 5);
    context.DrawRect(1, kProgressOutline, 2, 2, width - 4, height - 5);
    if (cell.value <= 0)
        return;

    const CSize track(width - 2 * kInset - 1, height - 2 * kInset - 1);
    const int bar = std::min(cell.value, kFull) * track.cx / kFull;
    context.FillRect(m_progressColour, kInset, kInset, bar, track.cy);

    // The text is light over the bar and dark beside it.
    const auto drawPart = [&](int left, int partWidth, ARGB colour) {
        if (partWidth <= 0)
            return;
        context.SetClip(left, kInset, partWidth, track.cy);
        DrawCellText(context, cell, look, 0, colour);
    };
    drawPart(kInset, bar, m_textSelected);
    drawPart(kInset + bar, track.cx - bar, m_textNormal);
    context.ResetClip();
}

void CEListCtrl::DrawCellText(GP::EGP& context, const ELItem& cell, const CellLook& look, int x, ARGB colour)
{
    const EGPTextLine* rich = cell.masked ? nullptr : cell.text.GetRichLine();
    if (!rich && cell.text.GetText().empty())
        return;

    HDITEM column{};
    column.mask = HDI_FORMAT;
    column.fmt = cell.format;
    if (cell.format < 0)
        m_header.GetItem(look.column, &column);
    EGPFont font = m_font;
    font.hAlign = CEListCtrlHeader::AlignmentOf(column.fmt);

    EGPTextLine line;
    if (rich)
        line.Copy(*rich);
    else
        line.AddText(cell.GetShownText());
    for (EGPText* run : line)
        run->textColor = ColorOr(run->textColor, colour);
    context.DrawStringF(line, colour, font, GP::Box(x, 0, context.Width() - x, context.Height()));
}

void CEListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    const DWORD stage = reinterpret_cast<NMCUSTOMDRAW*>(header)->dwDrawStage;
    *result = stage == CDDS_PREPAINT       ? CDRF_NOTIFYITEMDRAW
              : stage == CDDS_ITEMPREPAINT ? CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT
                                           : CDRF_DODEFAULT;
}

// Only beside and below the rows: they paint themselves whole, and erasing them first would flicker.
BOOL CEListCtrl::OnEraseBkgnd(CDC* dc)
{
    const CSavedDC saved(*dc);
    const int top = GetTopIndex();
    CRect first;
    CRect last;
    if (GetItemCount() > 0 && GetItemRect(top, first, LVIR_BOUNDS) &&
        GetItemRect(std::min(top + GetCountPerPage(), GetItemCount() - 1), last, LVIR_BOUNDS))
        ExcludeClipRect(*dc, first.left, first.top, last.right, last.bottom);
    dc->FillSolidRect(GetClientRect(), ToColorRef(m_backNormal));
    return TRUE;
}

void CEListCtrl::OnNcPaint()
{
    if (!m_scroll.IsAttached())
        Default();
    DrawNcFrame(this, ToColorRef(m_frameColour), ToColorRef(m_backNormal));
}
