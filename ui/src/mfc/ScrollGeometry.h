#pragma once

// Where a skinned thumb lies along its bar. The skinned bar has no arrows, so its thumb is the native one grown by an
// arrow at each end.
struct ScrollGeometry
{
    enum class Area
    {
        PageBefore,
        Thumb,
        PageAfter,
    };

    // From the native bar's length, thumb and arrow size. Without a native thumb, the thumb covers the whole bar.
    [[nodiscard]] static ScrollGeometry FromNative(int length, int thumbStart, int thumbEnd, int arrow);
    [[nodiscard]] Area AreaAt(int offset) const;

    int thumbStart = 0;
    int thumbEnd = 0;
    int trackLength = 0;
};

// A thumb drag in progress. Offsets are pixels along the bar.
struct ScrollDrag
{
    // The scroll position, within the range, for the mouse at this offset.
    [[nodiscard]] int PositionAt(int offset) const;

    int startOffset = 0;
    int startPosition = 0;
    int minimum = 0;
    int maximum = 0;
    int trackLength = 0;
};
