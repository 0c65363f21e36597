#include "mfc/CornerRegion.h"

#include "UniqueHandle.h"

#include <algorithm>

namespace
{

void AddPiece(HRGN region, const RECT& box, int radius = 0)
{
    // A rounded region leaves out one more row and column than a plain one.
    const int ellipse = radius * 3 / 2;
    const UniqueRegion piece(
        radius >= 1 ? CreateRoundRectRgn(box.left, box.top, box.right + 1, box.bottom + 1, ellipse, ellipse)
                    : CreateRectRgnIndirect(&box));
    CombineRgn(region, region, piece.Get(), RGN_OR);
}

} // namespace

HRGN CreateCornerRegion(int cx, int cy, const EGPCorners& radii)
{
    // Each corner piece spans two thirds of a side, so its three inner corners vanish under its neighbours.
    const int width = 2 * cx / 3;
    const int height = 2 * cy / 3;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    AddPiece(region, {0, 0, width, height}, radii.topLeft);
    AddPiece(region, {cx - width, 0, cx, height}, radii.topRight);
    AddPiece(region, {cx - width, cy - height, cx, cy}, radii.bottomRight);
    AddPiece(region, {0, cy - height, width, cy}, radii.bottomLeft);

    const RECT upright{std::max({radii.topLeft, radii.bottomLeft, 0}), 0,
                       cx - std::max({radii.topRight, radii.bottomRight, 0}), cy};
    const RECT across{0, std::max({radii.topLeft, radii.topRight, 0}), cx,
                      cy - std::max({radii.bottomLeft, radii.bottomRight, 0})};
    for (const RECT& bar : {upright, across})
    {
        if (!IsRectEmpty(&bar))
            AddPiece(region, bar);
    }
    return region;
}
