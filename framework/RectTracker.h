#pragma once

#include "Wnd.h"

// Lets the user move or resize a rectangle with the mouse.
class CRectTracker
{
public:
    enum Style : UINT
    {
        dottedLine = 0x2,
        resizeOutside = 0x10, // the handles lie around the rectangle, not inside it
    };

    enum Hit : int
    {
        hitNothing = -1,
        hitTopLeft,
        hitTopRight,
        hitBottomRight,
        hitBottomLeft,
        hitTop,
        hitRight,
        hitBottom,
        hitLeft,
        hitMiddle,
    };

    CRectTracker(const RECT* rect, UINT style) : m_rect(*rect), m_nStyle(style) {}
    virtual ~CRectTracker() = default;

    // The handle at the point, else hitMiddle anywhere on the rectangle.
    [[nodiscard]] int HitTest(CPoint point) const;

    // Follows the mouse from `start` until the left button is released, and returns whether m_rect changed. Esc, the
    // right button or a lost capture put it back. The band is drawn on `clipTo`, by default on the window.
    BOOL TrackHandle(int handle, CWnd* window, CPoint start, CWnd* clipTo = nullptr);

    CRect m_rect; // in the window's client coordinates
    UINT m_nStyle;
    int m_nHandleSize = 4;
    CSize m_sizeMin{8, 8};

protected:
    // Shows the band at its new place; called once for each change.
    virtual void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* window);
    // Corrects the rectangle, which is m_rect, after each mouse move. Here: keeps m_sizeMin.
    virtual void AdjustRect(int handle, RECT* rect);

private:
    void EraseBand(CDC& dc);

    CRect m_band; // where DrawTrackerRect inverted the screen
};
