#include "mfc/NcFrame.h"

#include "Wnd.h"
#include "mfc/gdiplus/EGP.h"

namespace
{
void ExcludeScreenRect(HDC dc, CRect rect, CPoint windowOrigin)
{
    rect.OffsetRect(-windowOrigin.x, -windowOrigin.y);
    ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void ExcludeScrollBar(HDC dc, HWND window, LONG bar, CPoint windowOrigin)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (GetScrollBarInfo(window, bar, &info))
        ExcludeScreenRect(dc, info.rcScrollBar, windowOrigin);
}
} // namespace

bool HasBorder(const CWnd& window)
{
    return (window.GetStyle() & WS_BORDER) != 0 || (window.GetExStyle() & WS_EX_CLIENTEDGE) != 0;
}

void DrawNcFrame(CWnd* window, COLORREF border, COLORREF background, const EGPCorners& radii)
{
    const CRect frame = window->GetWindowRect();
    CRect client = window->GetClientRect();
    window->ClientToScreen(&client);
    if (client == frame)
        return;

    const CWindowDC dc(window);
    const CSavedDC saved(dc);
    ExcludeScreenRect(dc, client, frame.TopLeft());
    if (window->GetStyle() & WS_VSCROLL)
        ExcludeScrollBar(dc, *window, OBJID_VSCROLL, frame.TopLeft());
    if (window->GetStyle() & WS_HSCROLL)
        ExcludeScrollBar(dc, *window, OBJID_HSCROLL, frame.TopLeft());

    GP::EGP context(frame.Width(), frame.Height());
    context.Clear(ToArgb(background));
    if (HasBorder(*window))
        DrawBorder(context, ToArgb(border), radii);
    context.Flush(dc);
}

void DrawBorder(GP::EGP& context, ARGB colour, const EGPCorners& radii)
{
    if (radii == EGPCorners{})
        context.DrawRect(1, colour, 0, 0, context.Width(), context.Height());
    else
        context.DrawRoundRect(colour, context.Width(), context.Height(), radii);
}

void RefreshNcFrame(CWnd& window)
{
    if (window.GetSafeHwnd())
        window.SetWindowPos(nullptr, 0, 0, 0, 0,
                            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
