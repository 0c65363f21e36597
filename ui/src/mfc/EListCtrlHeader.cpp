#include "mfc/EListCtrlHeader.h"

#include "util/Encoding.h"

using Skin::Slot;

IMPLEMENT_DYNAMIC(CEListCtrlHeader, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CEListCtrlHeader, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(HDM_LAYOUT, &CEListCtrlHeader::OnLayout)
END_MESSAGE_MAP()

CEListCtrlHeader::CEListCtrlHeader()
{
    SetDefaultColors(Skin::DefaultControlColors() | Skin::TextColors(0xFF202020));
}

Gdiplus::StringAlignment CEListCtrlHeader::AlignmentOf(int format)
{
    switch (format & HDF_JUSTIFYMASK)
    {
    case HDF_RIGHT:
        return Gdiplus::StringAlignmentFar;
    case HDF_CENTER:
        return Gdiplus::StringAlignmentCenter;
    default:
        return Gdiplus::StringAlignmentNear;
    }
}

void CEListCtrlHeader::PreSubclassWindow()
{
    CEWnd::PreSubclassWindow();
    if (const CWnd* owner = GetParent()->GetOwner())
        m_font.FillFromFont(owner->GetFont());
}

void CEListCtrlHeader::OnPaint()
{
    const CPaintDC dc(this);
    // The header is as wide as all its columns, so only the part that needs it gets a buffer.
    const CRect dirty = dc.m_ps.rcPaint;
    const int height = GetClientRect().Height();
    GP::EGP context(dirty.Width(), height);
    context.Clear(GetColor(Slot::BackNormal));
    context.DrawLine(GetColor(Slot::BorderNormal), 0, height - 1, dirty.Width(), height - 1);

    for (int column = 0, count = GetItemCount(); column < count; ++column)
    {
        CRect rect;
        GetItemRect(column, rect);
        rect.OffsetRect(-dirty.left, 0);
        if (rect.Width() > 0 && rect.right >= 0 && rect.left < dirty.Width())
            DrawColumn(context, column, rect);
    }
    context.Flush(dc, dirty.left, 0);
}

void CEListCtrlHeader::DrawColumn(GP::EGP& context, int column, const CRect& rect)
{
    context.DrawLine(GetColor(Slot::BorderNormal), rect.right, rect.top + 4, rect.right, rect.bottom - 8);

    char title[1024] = "";
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = title;
    item.cchTextMax = sizeof(title);
    GetItem(column, &item);

    EGPFont font = m_font;
    font.hAlign = AlignmentOf(item.fmt);
    font.vAlign = Gdiplus::StringAlignmentCenter;
    context.DrawString(EToWide(item.pszText), GetColor(Slot::TextNormal), font,
                       GP::Box(rect.left + 2, rect.top + 1, rect.Width() - 4, rect.Height() - 1));
}

BOOL CEListCtrlHeader::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CEListCtrlHeader::OnLayout(WPARAM, LPARAM layout)
{
    const LRESULT result = Default();
    if (m_layoutWiden)
        reinterpret_cast<HDLAYOUT*>(layout)->prc->right += 2 * GetSystemMetrics(SM_CXBORDER);
    return result;
}
