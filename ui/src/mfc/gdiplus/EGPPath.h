#pragma once

// The geometry of every rounded shape. Each builder replaces the path with one closed figure.

#include "mfc/gdiplus/EGPColor.h"

// A value for each corner of a rectangle.
struct EGPCorners
{
    int topLeft = 0;
    int topRight = 0;
    int bottomLeft = 0;
    int bottomRight = 0;

    [[nodiscard]] static constexpr EGPCorners All(int value) { return {value, value, value, value}; }
    [[nodiscard]] constexpr EGPCorners Doubled() const
    {
        return {2 * topLeft, 2 * topRight, 2 * bottomLeft, 2 * bottomRight};
    }
    bool operator==(const EGPCorners&) const = default;
};

// A radius too large for the box is cut to half of it, in the floating-point form to one less than half.
void AddRoundRectPath(Gdiplus::GraphicsPath& path, int x, int y, int cx, int cy, int radius);
void AddRoundRectPath(Gdiplus::GraphicsPath& path, float x, float y, float cx, float cy, float radius);

// Starts at the origin; a diameter of 0 gives a square corner.
void AddCornerRectPath(Gdiplus::GraphicsPath& path, int cx, int cy, const EGPCorners& diameters);
