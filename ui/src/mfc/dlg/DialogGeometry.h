#pragma once

#include "RectTracker.h"

// What a point on a borderless dialog lies on. A corner is the sum of its two sides.
namespace BorderHit
{
constexpr UINT Top = 0x1;
constexpr UINT Left = 0x2;
constexpr UINT Right = 0x4;
constexpr UINT Bottom = 0x8;
constexpr UINT Sides = Top | Left | Right | Bottom;
constexpr UINT CaptionIcon = 0x1000;
} // namespace BorderHit

// The sides of `rect` that can be grabbed at `point`: a strip along each, and a larger grip in two corners.
[[nodiscard]] UINT HitTestBorderStrips(CPoint point, const CRect& rect);

// A side or corner, as the system and the tracker name it.
struct BorderGrip
{
    UINT sides;
    int hitCode;
    CRectTracker::Hit handle;
};

// Null unless `hit` is one side or one corner.
[[nodiscard]] const BorderGrip* FindBorderGrip(UINT hit);

// Pushes the grabbed sides back out until `rect` has the minimum size. The other sides stay.
[[nodiscard]] CRect KeepMinimumSize(CRect rect, UINT sides, CSize minimum);

// The top-left corner that centres `size` on `reference` and keeps it inside `bounds`. A window larger than the
// bounds keeps its top-left corner inside.
[[nodiscard]] CPoint CenterWithin(CSize size, const CRect& reference, const CRect& bounds);

// Lets a dialog give up a margin of its size on a small monitor, and take it back on a larger one.
class WorkAreaFit
{
public:
    explicit WorkAreaFit(CSize margin) : m_margin(margin) {}

    // Adapts `minimum` and `window` to a monitor's work area. True when they changed.
    bool Apply(CSize workArea, CSize& minimum, CRect& window);

private:
    CSize m_margin;
    bool m_narrowed = false;
    bool m_shortened = false;
};
