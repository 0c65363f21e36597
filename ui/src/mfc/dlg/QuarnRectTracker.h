#pragma once

#include "RectTracker.h"

class CEDialogTracker;

// Tracks the drag of a dialog's border with a thin frame window, so that the dialog is resized only once, at the end.
class CQuarnRectTracker : public CRectTracker
{
public:
    // `rect` is in the dialog's client coordinates; `sides` holds the BorderHit bits that were grabbed.
    CQuarnRectTracker(const CRect& rect, UINT sides, CSize minimum);

    // Returns when the button is released; true when m_rect is a new rectangle.
    bool TrackResize(CWnd* dialog, CPoint point);

protected:
    void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* dialog) override;
    void AdjustRect(int handle, RECT* rect) override;

private:
    UINT m_sides;
    CEDialogTracker* m_frame = nullptr; // during TrackResize
};
