/*
 * Paints colour stripes into a screen-compatible bitmap for use as a test picture.
 */
#pragma once

#include "Wnd.h"

#include <initializer_list>

namespace test
{
// A bitmap of equally wide stripes side by side.
inline CBitmap StripedBitmap(CSize size, std::initializer_list<COLORREF> stripes)
{
    const CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(screen, size.cx, size.cy);
    CDC dc;
    dc.CreateCompatibleDC(screen);
    const CSelection selected(dc, bitmap);

    // Whole pixels only: a width of 10 for three stripes gives 3 each and leaves the last column
    // unpainted.
    const int width = size.cx / static_cast<int>(stripes.size());
    int x = 0;
    for (const COLORREF colour : stripes)
        dc.FillSolidRect(std::exchange(x, x + width), 0, width, size.cy, colour);
    return bitmap;
}
} // namespace test
