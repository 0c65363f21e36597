/*
 * Obtains device contexts and draws fills, edges and text on them. The window contexts keep the
 * window's handle, since releasing needs it along with m_hDC.
 */
#include "DC.h"

#include "Wnd.h"

bool CDC::CreateCompatibleDC(HDC other)
{
    m_memory.Reset(::CreateCompatibleDC(other));
    // m_memory owns the context, and m_hDC only repeats its handle for the drawing methods.
    m_hDC = m_memory.Get();
    return m_hDC != nullptr;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    // An opaque empty text fills without a brush being made.
    const COLORREF before = SetBkColor(color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    SetBkColor(before);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
{
    const auto [left, top, right, bottom] = *rect;
    // The strips share no pixel. With a width of 10, this one covers x 0 to 8, and the right edge
    // takes x 9, corner included.
    FillSolidRect(CRect(left, top, right - 1, top + 1), topLeft);
    FillSolidRect(CRect(left, top, left + 1, bottom - 1), topLeft);
    FillSolidRect(CRect(right - 1, top, right, bottom), bottomRight);
    FillSolidRect(CRect(left, bottom - 1, right, bottom), bottomRight);
}

int CDC::DrawText(std::string_view text, RECT* rect, UINT format)
{
    // The length is passed because a view need not end in a null.
    return ::DrawText(m_hDC, text.empty() ? "" : text.data(), static_cast<int>(text.size()), rect, format);
}

CClientDC::CClientDC(const CWnd* window) : m_window(GetSafeHwnd(window))
{
    m_hDC = ::GetDC(m_window);
}

CWindowDC::CWindowDC(const CWnd* window) : m_window(GetSafeHwnd(window))
{
    m_hDC = ::GetWindowDC(m_window);
}

CPaintDC::CPaintDC(const CWnd* window) : m_window(GetSafeHwnd(window))
{
    m_hDC = ::BeginPaint(m_window, &m_ps);
}
