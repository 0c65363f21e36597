#include "mfc/AceDC.h"

CAceDC::CAceDC(CDC* target) : m_target(target)
{
    target->GetClipBox(m_rect);
    if (target->IsPrinting() || !CreateBuffer())
        m_hDC = target->m_hDC;

    SetBkColor(GetBkColor(*target));
    SetBkMode(GetBkMode(*target));
    for (const UINT kind : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT})
        SelectObject(m_hDC, GetCurrentObject(*target, kind));
    FillSolidRect(m_rect, GetBkColor(*target));
}

CAceDC::~CAceDC()
{
    if (!m_previousBitmap)
        return;
    m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left, m_rect.top, SRCCOPY);
    SelectObject(m_hDC, m_previousBitmap);
}

bool CAceDC::CreateBuffer()
{
    CRect pixels = m_rect;
    LPtoDP(*m_target, reinterpret_cast<POINT*>(&pixels), 2);
    if (!m_buffer.CreateCompatibleBitmap(*m_target, std::abs(pixels.Width()), std::abs(pixels.Height())) ||
        !CreateCompatibleDC(*m_target))
        return false;
    m_previousBitmap = SelectObject(m_hDC, m_buffer);

    SIZE window{};
    SIZE viewport{};
    GetWindowExtEx(*m_target, &window);
    GetViewportExtEx(*m_target, &viewport);
    SetMapMode(m_hDC, GetMapMode(*m_target));
    SetWindowExtEx(m_hDC, window.cx, window.cy, nullptr);
    SetViewportExtEx(m_hDC, viewport.cx, viewport.cy, nullptr);
    SetWindowOrgEx(m_hDC, m_rect.left, m_rect.top, nullptr);
    return true;
}
