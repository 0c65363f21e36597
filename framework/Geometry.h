#pragma once

#include <windows.h>

class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int left, int top) : POINT{left, top} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    // The position in a mouse message. Both halves are signed: a monitor may lie left of the primary one.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))}
    {
    }

    constexpr void Offset(int dx, int dy) { *this = {x + dx, y + dy}; }

    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint point, CSize step) { return {point.x + step.cx, point.y + step.cy}; }
    friend constexpr CSize operator-(CPoint to, CPoint from) { return {to.x - from.x, to.y - from.y}; }
};

// The right and bottom edges lie outside. Converts to RECT* for the system's functions.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    [[nodiscard]] constexpr int Width() const { return right - left; }
    [[nodiscard]] constexpr int Height() const { return bottom - top; }
    [[nodiscard]] constexpr CSize Size() const { return {Width(), Height()}; }
    [[nodiscard]] constexpr CPoint TopLeft() const { return {left, top}; }
    [[nodiscard]] constexpr CPoint BottomRight() const { return {right, bottom}; }
    [[nodiscard]] constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRectEmpty() { *this = {}; }
    constexpr void OffsetRect(int dx, int dy) { InflateRect(-dx, -dy, dx, dy); }
    constexpr void OffsetRect(POINT step) { OffsetRect(step.x, step.y); }
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void InflateRect(int l, int t, int r, int b) { *this = {left - l, top - t, right + r, bottom + b}; }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};
