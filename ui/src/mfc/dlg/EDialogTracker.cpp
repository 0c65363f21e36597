#include "mfc/dlg/EDialogTracker.h"

#include "mfc/dlg/SkinFrame.h"

namespace
{
constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_BORDER;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
constexpr ARGB kRingColor = 0xFF7A7A7A;
} // namespace

IMPLEMENT_DYNAMIC(CEDialogTracker, CEDialogWnd)

BEGIN_MESSAGE_MAP(CEDialogTracker, CEDialogWnd)
    ON_WM_SIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CEDialogTracker::CEDialogTracker() : CEDialogWnd(kStyle, kExStyle, 0, 0) {}

bool CEDialogTracker::Open(const CRect& rect)
{
    return Create(GetDesktopWindow(), kStyle, kExStyle, rect.left, rect.top, rect.Width(), rect.Height());
}

void CEDialogTracker::OnSize(UINT type, int cx, int cy)
{
    CEDialogWnd::OnSize(type, cx, cy);

    const CSize size = GetWindowRect().Size();
    UniqueRegion ring(CreateRectRgn(0, 0, size.cx, size.cy));
    const UniqueRegion inside(CreateRectRgn(1, 1, size.cx - 1, size.cy - 1));
    CombineRgn(ring.Get(), ring.Get(), inside.Get(), RGN_DIFF);
    SkinFrame::SetRegion(m_hWnd, std::move(ring), true);

    // The tracker moves the window without redrawing it, and its loop takes no time for painting.
    OnNcPaint();
}

// The region leaves only the ring of this.
void CEDialogTracker::OnNcPaint()
{
    CWindowDC dc(this);
    dc.FillSolidRect(CRect(CPoint(), GetWindowRect().Size()), ToColorRef(kRingColor));
}

BOOL CEDialogTracker::OnEraseBkgnd(CDC* /*dc*/)
{
    return TRUE;
}
