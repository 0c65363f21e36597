#include "RectTracker.h"

#include "MessageLoop.h"

#include <algorithm>
#include <array>

namespace
{
// The edges that a handle moves.
struct Edges
{
    bool left;
    bool top;
    bool right;
    bool bottom;
};

constexpr std::array<Edges, CRectTracker::hitMiddle + 1> kEdges{{
    {true, true, false, false},
    {false, true, true, false},
    {false, false, true, true},
    {true, false, false, true},
    {false, true, false, false},
    {false, false, true, false},
    {false, false, false, true},
    {true, false, false, false},
    {true, true, true, true},
}};

CRect HandleRect(const CRect& outline, Edges edges, int size)
{
    const CPoint center = outline.CenterPoint();
    const int x = edges.left ? outline.left : edges.right ? outline.right - size : center.x - size / 2;
    const int y = edges.top ? outline.top : edges.bottom ? outline.bottom - size : center.y - size / 2;
    return {CPoint(x, y), CSize(size, size)};
}

CRect Dragged(const CRect& rect, Edges edges, CSize by)
{
    return {rect.left + (edges.left ? by.cx : 0), rect.top + (edges.top ? by.cy : 0),
            rect.right + (edges.right ? by.cx : 0), rect.bottom + (edges.bottom ? by.cy : 0)};
}

class MouseCapture
{
public:
    explicit MouseCapture(HWND window) : m_window(window) { SetCapture(window); }
    MouseCapture(const MouseCapture&) = delete;
    MouseCapture& operator=(const MouseCapture&) = delete;
    ~MouseCapture()
    {
        if (IsHeld())
            ReleaseCapture();
    }

    [[nodiscard]] bool IsHeld() const { return m_window && GetCapture() == m_window; }

private:
    HWND m_window;
};

// Reports each position of the mouse; true when the drag ended with the button's release.
bool FollowMouse(HWND window, const std::function<void(CPoint)>& onMove)
{
    const MouseCapture capture(window);
    MSG message{};
    while (capture.IsHeld() && GetMessage(&message, nullptr, 0, 0) > 0)
    {
        const UINT kind = message.message;
        if (kind == WM_RBUTTONDOWN || (kind == WM_KEYDOWN && message.wParam == VK_ESCAPE))
            return false;
        if (kind == WM_MOUSEMOVE || kind == WM_LBUTTONUP)
            onMove(CPoint(message.lParam));
        else if (kind < WM_KEYFIRST || kind > WM_KEYLAST)
            AfxDispatchMessage(message);
        if (kind == WM_LBUTTONUP)
            return true;
    }
    if (message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    return false;
}
} // namespace

int CRectTracker::HitTest(CPoint point) const
{
    CRect outline = m_rect;
    if (m_nStyle & resizeOutside)
        outline.InflateRect(m_nHandleSize - 1, m_nHandleSize - 1);

    for (int handle = hitTopLeft; handle < hitMiddle; ++handle)
    {
        if (HandleRect(outline, kEdges[handle], m_nHandleSize).PtInRect(point))
            return handle;
    }
    return m_rect.PtInRect(point) ? hitMiddle : hitNothing;
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* window, CPoint start, CWnd* clipTo)
{
    if (handle < hitTopLeft || handle > hitMiddle)
        return FALSE;

    const CRect original = m_rect;
    CClientDC dc(clipTo ? clipTo : window);
    const bool released = FollowMouse(*window, [&](CPoint mouse) {
        const CRect before = m_rect;
        m_rect = Dragged(original, kEdges[handle], mouse - start);
        AdjustRect(handle, m_rect);
        if (m_rect == before)
            return;
        DrawTrackerRect(m_rect, clipTo, &dc, window);
    });
    EraseBand(dc);

    if (!released)
        m_rect = original;
    return m_rect != original;
}

void CRectTracker::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* window)
{
    EraseBand(*dc);
    m_band = *rect;
    if (clipTo)
    {
        window->ClientToScreen(m_band);
        clipTo->ScreenToClient(m_band);
    }
    DrawFocusRect(*dc, m_band);
}

void CRectTracker::AdjustRect(int handle, RECT* rect)
{
    if (handle == hitMiddle)
        return;

    const Edges edges = kEdges[handle];
    if (edges.left)
        rect->left = std::min(rect->left, rect->right - m_sizeMin.cx);
    if (edges.top)
        rect->top = std::min(rect->top, rect->bottom - m_sizeMin.cy);
    if (edges.right)
        rect->right = std::max(rect->right, rect->left + m_sizeMin.cx);
    if (edges.bottom)
        rect->bottom = std::max(rect->bottom, rect->top + m_sizeMin.cy);
}

// Inverting the same pixels again restores them.
void CRectTracker::EraseBand(CDC& dc)
{
    if (!m_band.IsRectEmpty())
        DrawFocusRect(dc, m_band);
    m_band.SetRectEmpty();
}
