#pragma once

#include <windows.h>

// A window region of cx by cy pixels with its own radius for each corner; a radius below 1 leaves that corner square.
// The caller owns the region until it hands it to SetWindowRgn.
[[nodiscard]] HRGN CreateCornerRegion(int cx, int cy, int rTopLeft, int rTopRight, int rBottomLeft, int rBottomRight);
