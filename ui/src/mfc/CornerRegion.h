#pragma once

#include "mfc/gdiplus/EGPPath.h"

// A window region of cx by cy pixels with its own radius for each corner; a radius below 1 leaves that corner square.
// The caller owns the region until it hands it to SetWindowRgn.
[[nodiscard]] HRGN CreateCornerRegion(int cx, int cy, const EGPCorners& radii);
