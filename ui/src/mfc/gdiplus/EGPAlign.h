#pragma once

#include "mfc/gdiplus/EGPColor.h"

// Where something starts in a box that has `spare` more room than it needs.
template <class Length>
[[nodiscard]] constexpr Length AlignedOffset(Gdiplus::StringAlignment alignment, Length spare)
{
    if (alignment == Gdiplus::StringAlignmentNear)
        return 0;
    return alignment == Gdiplus::StringAlignmentCenter ? spare / 2 : spare;
}
