#include "mfc/EUiHelper.h"

#include <algorithm>

namespace
{
constexpr UINT kVerticalPlaces = Place::Top | Place::Bottom;
constexpr UINT kHorizontalPlaces = Place::Left | Place::Right | Place::Centre;

UINT ToPositionFlags(UINT place)
{
    UINT flags = SWP_NOZORDER;
    if (!(place & Place::Redraw))
        flags |= SWP_NOREDRAW;
    if (place & Place::Show)
        flags |= SWP_SHOWWINDOW;
    if (place & Place::Hide)
        flags |= SWP_HIDEWINDOW;
    return flags;
}
} // namespace

void CEUiHelper::Init(const RECT& area, const RECT& margins)
{
    m_inner = area;
    m_inner.DeflateRect(margins.left, margins.top, margins.right, margins.bottom);
    m_free = m_inner;
    m_bounds.SetRectEmpty();
}

void CEUiHelper::Add(CWnd* window, int cx, int cy, const RECT& gap, int lineHeight, UINT flags)
{
    const HWND handle = GetSafeHwnd(window);
    if (flags & Place::Remove)
    {
        EnableWindow(handle, FALSE);
        ShowWindow(handle, SW_HIDE);
        return;
    }

    const CSize size = ResolveSize(handle, {cx, cy}, gap, lineHeight);
    if (lineHeight <= 0)
        lineHeight = size.cy;
    if (handle && (flags & kVerticalPlaces) && (flags & kHorizontalPlaces))
        m_queue.push_back({handle, CRect(Locate(size, gap, lineHeight, flags), size), ToPositionFlags(flags)});
    if (flags & Place::Enable)
        EnableWindow(handle, TRUE);
    UseUp(size.cx, gap, lineHeight, flags);
}

void CEUiHelper::Apply()
{
    if (m_queue.empty())
        return;

    // One by one, not as a deferred batch: a control in a scroll wrapper has a different parent from its neighbours.
    m_bounds = {m_inner.right, m_inner.bottom, 0, 0};
    for (const auto& [window, rect, flags] : std::exchange(m_queue, {}))
    {
        SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
        m_bounds = {std::min(m_bounds.left, rect.left), std::min(m_bounds.top, rect.top),
                    std::max(m_bounds.right, rect.right), std::max(m_bounds.bottom, rect.bottom)};
    }
}

CSize CEUiHelper::ResolveSize(HWND window, CSize size, const RECT& gap, int lineHeight) const
{
    if (size.cx < 0)
        size.cx = m_free.Width() - gap.left - gap.right;
    if (size.cy < 0)
    {
        size.cy = m_free.Height() - gap.top - gap.bottom;
        if (lineHeight > 0)
            size.cy = std::min<int>(size.cy, lineHeight);
    }

    CRect own;
    GetClientRect(window, &own);
    return {size.cx == kOwnSize ? own.Width() : size.cx, size.cy == kOwnSize ? own.Height() : size.cy};
}

CPoint CEUiHelper::Locate(CSize size, const RECT& gap, int lineHeight, UINT flags) const
{
    const int offset = std::max<int>(lineHeight - size.cy, 0) / 2;
    const int y = (flags & Place::Top) ? m_free.top + gap.top + offset : m_free.bottom - gap.bottom - offset - size.cy;
    if (flags & Place::Left)
        return {m_free.left + gap.left, y};
    if (flags & Place::Right)
        return {m_free.right - gap.right - size.cx, y};
    return {m_free.left + m_free.Width() / 2 - size.cx / 2 + gap.left, y};
}

void CEUiHelper::UseUp(int width, const RECT& gap, int lineHeight, UINT flags)
{
    if (flags & Place::Left)
        m_free.left += gap.left + width + gap.right;
    else if (flags & Place::Right)
        m_free.right -= gap.left + width + gap.right;

    if (!(flags & Place::EndRow))
        return;
    if (flags & Place::Top)
        m_free.top += gap.top + lineHeight + gap.bottom;
    else if (flags & Place::Bottom)
        m_free.bottom -= gap.top + lineHeight + gap.bottom;
    m_free.left = m_inner.left;
    m_free.right = m_inner.right;
}
