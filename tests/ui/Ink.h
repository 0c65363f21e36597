#pragma once

#include "DC.h"
#include "Wnd.h"

#include <optional>

namespace test
{
// The box around those pixels of `area` that differ from the ground, by default the colour at the area's top left;
// empty when none does.
inline CRect InkOf(HWND window, const CRect& area, std::optional<COLORREF> ground = std::nullopt)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const CClientDC screen(CWnd::FromHandle(window));
    CBitmap copy;
    copy.CreateCompatibleBitmap(screen, area.right, area.bottom);
    CDC dc;
    dc.CreateCompatibleDC(screen);
    const CSelection selected(dc, copy);
    dc.BitBlt(0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);

    const COLORREF back = ground.value_or(GetPixel(dc, area.left, area.top));
    CRect ink;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            if (GetPixel(dc, x, y) != back)
                UnionRect(ink, ink, CRect(x, y, x + 1, y + 1));
        }
    }
    return ink;
}
} // namespace test
