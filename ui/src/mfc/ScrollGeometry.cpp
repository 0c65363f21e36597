#include "mfc/ScrollGeometry.h"

#include <algorithm>
#include <cstdint>

ScrollGeometry ScrollGeometry::FromNative(int length, int thumbStart, int thumbEnd, int arrow)
{
    if (thumbEnd <= thumbStart)
        return {0, length, 0};
    return {thumbStart - arrow, thumbEnd + arrow, length - 2 * arrow};
}

ScrollGeometry::Area ScrollGeometry::AreaAt(int offset) const
{
    if (offset < thumbStart)
        return Area::PageBefore;
    return offset < thumbEnd ? Area::Thumb : Area::PageAfter;
}

int ScrollDrag::PositionAt(int offset) const
{
    if (trackLength <= 0 || maximum <= minimum)
        return startPosition;
    const std::int64_t range = std::int64_t{maximum} - minimum;
    const std::int64_t position = startPosition + (offset - startOffset) * range / trackLength;
    return static_cast<int>(std::clamp<std::int64_t>(position, minimum, maximum));
}
