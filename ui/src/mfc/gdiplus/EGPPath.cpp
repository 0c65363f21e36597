#include "mfc/gdiplus/EGPPath.h"

#include <algorithm>

namespace
{
// Where the arc of each corner starts, in degrees clockwise from the right.
constexpr float kBottomRight = 0;
constexpr float kBottomLeft = 90;
constexpr float kTopLeft = 180;
constexpr float kTopRight = 270;
constexpr float kQuarterTurn = 90;

template <class Number>
void BuildRoundRect(Gdiplus::GraphicsPath& path, Number x, Number y, Number cx, Number cy, Number radius)
{
    path.Reset();
    if (radius > 0)
    {
        const Number d = 2 * radius;
        path.AddArc(x, y, d, d, kTopLeft, kQuarterTurn);
        path.AddArc(x + cx - d, y, d, d, kTopRight, kQuarterTurn);
        path.AddArc(x + cx - d, y + cy - d, d, d, kBottomRight, kQuarterTurn);
        path.AddArc(x, y + cy - d, d, d, kBottomLeft, kQuarterTurn);
    }
    else
    {
        path.AddLine(x, y, x + cx, y);
        path.AddLine(x + cx, y + cy, x, y + cy);
    }
    path.CloseFigure();
}
} // namespace

void AddRoundRectPath(Gdiplus::GraphicsPath& path, int x, int y, int cx, int cy, int radius)
{
    BuildRoundRect(path, x, y, cx, cy, std::min({radius, cx / 2, cy / 2}));
}

void AddRoundRectPath(Gdiplus::GraphicsPath& path, float x, float y, float cx, float cy, float radius)
{
    for (const float side : {cx, cy})
    {
        if (radius >= side / 2)
            radius = side / 2 - 1;
    }
    BuildRoundRect(path, x, y, cx, cy, radius);
}

void AddCornerRectPath(Gdiplus::GraphicsPath& path, int cx, int cy, const EGPCorners& diameters)
{
    // The figure joins consecutive pieces with straight lines, which are its edges.
    const auto addCorner = [&path](int d, int cornerX, int cornerY, float start) {
        if (d > 0)
            path.AddArc(cornerX == 0 ? 0 : cornerX - d, cornerY == 0 ? 0 : cornerY - d, d, d, start, kQuarterTurn);
        else
            path.AddLine(cornerX, cornerY, cornerX, cornerY);
    };

    path.Reset();
    addCorner(diameters.topLeft, 0, 0, kTopLeft);
    addCorner(diameters.topRight, cx, 0, kTopRight);
    addCorner(diameters.bottomRight, cx, cy, kBottomRight);
    addCorner(diameters.bottomLeft, 0, cy, kBottomLeft);
    path.CloseFigure();
}
