#include "mfc/dlg/QuarnRectTracker.h"

#include "mfc/dlg/DialogGeometry.h"
#include "mfc/dlg/EDialogTracker.h"

#include <algorithm>

namespace
{
constexpr int kHandleSize = 20;

CRect FrameAround(CRect rect, const CWnd& dialog)
{
    dialog.ClientToScreen(rect);
    rect.InflateRect(1, 1);
    return rect;
}
} // namespace

CQuarnRectTracker::CQuarnRectTracker(const CRect& rect, UINT sides, CSize minimum)
    : CRectTracker(rect, dottedLine | resizeOutside), m_sides(sides)
{
    m_sizeMin = {std::max(m_sizeMin.cx, minimum.cx), std::max(m_sizeMin.cy, minimum.cy)};
}

bool CQuarnRectTracker::TrackResize(CWnd* dialog, CPoint point)
{
    const BorderGrip* grip = FindBorderGrip(m_sides);
    if (!grip || HitTest(point) == hitNothing)
        return false;
    m_nHandleSize = kHandleSize;

    CEDialogTracker frame;
    frame.Open(FrameAround(m_rect, *dialog));
    m_frame = &frame;
    const bool changed = TrackHandle(grip->handle, dialog, point, CWnd::GetDesktopWindow());
    m_frame = nullptr;
    frame.DestroyWindow();
    return changed;
}

void CQuarnRectTracker::DrawTrackerRect(const RECT* rect, CWnd* /*clipTo*/, CDC* /*dc*/, CWnd* dialog)
{
    const CRect frame = FrameAround(*rect, *dialog);
    m_frame->SetWindowPos(nullptr, frame.left, frame.top, frame.Width(), frame.Height(),
                          SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CQuarnRectTracker::AdjustRect(int /*handle*/, RECT* rect)
{
    *rect = KeepMinimumSize(*rect, m_sides, m_sizeMin);
}
