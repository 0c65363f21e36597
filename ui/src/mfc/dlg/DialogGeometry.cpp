#include "mfc/dlg/DialogGeometry.h"

#include <algorithm>

namespace
{
constexpr int kStrip = 3;
constexpr int kTopLeftGrip = 8;
constexpr int kBottomRightGrip = 15;

// One direction of WorkAreaFit. Returns by how much the dialog grows.
int FitExtent(int workArea, int minimum, int margin, bool& reduced)
{
    const bool tight = minimum >= workArea - margin;
    if (tight == reduced)
        return 0;
    reduced = tight;
    return tight ? -margin : margin;
}
} // namespace

UINT HitTestBorderStrips(CPoint point, const CRect& rect)
{
    if (!rect.PtInRect(point))
        return 0;
    if (point.x < rect.left + kTopLeftGrip && point.y < rect.top + kTopLeftGrip)
        return BorderHit::Top | BorderHit::Left;
    if (point.x >= rect.right - kBottomRightGrip && point.y >= rect.bottom - kBottomRightGrip)
        return BorderHit::Bottom | BorderHit::Right;

    return (point.y < rect.top + kStrip ? BorderHit::Top : 0) | (point.x < rect.left + kStrip ? BorderHit::Left : 0) |
           (point.x >= rect.right - kStrip ? BorderHit::Right : 0) |
           (point.y >= rect.bottom - kStrip ? BorderHit::Bottom : 0);
}

const BorderGrip* FindBorderGrip(UINT hit)
{
    using namespace BorderHit;
    static constexpr BorderGrip kGrips[] = {
        {Top, HTTOP, CRectTracker::hitTop},
        {Left, HTLEFT, CRectTracker::hitLeft},
        {Right, HTRIGHT, CRectTracker::hitRight},
        {Bottom, HTBOTTOM, CRectTracker::hitBottom},
        {Top | Left, HTTOPLEFT, CRectTracker::hitTopLeft},
        {Top | Right, HTTOPRIGHT, CRectTracker::hitTopRight},
        {Bottom | Left, HTBOTTOMLEFT, CRectTracker::hitBottomLeft},
        {Bottom | Right, HTBOTTOMRIGHT, CRectTracker::hitBottomRight},
    };
    const BorderGrip* grip = std::ranges::find(kGrips, hit, &BorderGrip::sides);
    return grip != std::end(kGrips) ? grip : nullptr;
}

CRect KeepMinimumSize(CRect rect, UINT sides, CSize minimum)
{
    if (sides & BorderHit::Top)
        rect.top = std::min(rect.top, rect.bottom - minimum.cy);
    if (sides & BorderHit::Bottom)
        rect.bottom = std::max(rect.bottom, rect.top + minimum.cy);
    if (sides & BorderHit::Left)
        rect.left = std::min(rect.left, rect.right - minimum.cx);
    if (sides & BorderHit::Right)
        rect.right = std::max(rect.right, rect.left + minimum.cx);
    return rect;
}

CPoint CenterWithin(CSize size, const CRect& reference, const CRect& bounds)
{
    const CPoint centre = reference.CenterPoint();
    return {std::max(bounds.left, std::min(centre.x - size.cx / 2, bounds.right - size.cx)),
            std::max(bounds.top, std::min(centre.y - size.cy / 2, bounds.bottom - size.cy))};
}

bool WorkAreaFit::Apply(CSize workArea, CSize& minimum, CRect& window)
{
    const int dx = FitExtent(workArea.cx, minimum.cx, m_margin.cx, m_narrowed);
    const int dy = FitExtent(workArea.cy, minimum.cy, m_margin.cy, m_shortened);
    minimum = {minimum.cx + dx, minimum.cy + dy};
    window.InflateRect(0, 0, dx, dy);
    return dx != 0 || dy != 0;
}
