#include "mfc/ENcButton.h"

#include "mfc/gdiplus/EGPGlyph.h"

namespace
{
constexpr int kFrames = 3;
constexpr CPoint kUnplaced(-65535, -65535);
} // namespace

CENcButton::CENcButton()
{
    SetDefaultColors(Skin::DefaultControlColors());
}

void CENcButton::Init(CWnd* owner, Glyph glyph, int glyphSize, int bitmapId)
{
    m_owner = owner;
    if (bitmapId > 0)
        m_face = LoadBitmapResource(bitmapId);
    else if (glyph == Glyph::Close)
        m_face = DrawCloseGlyph(glyphSize, glyphSize, m_colors);
    else if (glyph == Glyph::Minimize)
        m_face = DrawMinimizeGlyph(glyphSize, glyphSize, m_colors);
    else
        m_face.reset();

    const CSize strip = ImageSize(m_face.get());
    m_hitRect = m_rect = CRect(kUnplaced, CSize(strip.cx / kFrames, strip.cy));
}

void CENcButton::SetPosition(HWND window, int bandHeight, POINT* next)
{
    m_rect.MoveToXY(next->x - m_rect.Width(), next->y + (bandHeight - m_rect.Height()) / 2);
    m_hitRect = m_rect;
    m_hitRect.OffsetRect(0, -bandHeight);
    next->x = m_rect.left;
    Redraw(window);
}

void CENcButton::Draw(GP::EGP* context) const
{
    const int frame = !m_hover ? 0 : m_pressed ? 2 : 1;
    const CSize size = m_rect.Size();
    context->DrawImage(m_face.get(), m_rect.left, m_rect.top, size.cx, size.cy, frame * size.cx, 0, size.cx, size.cy);
}

bool CENcButton::OnMouseMessage(const MSG* message)
{
    if (!m_owner)
        return false;
    // Alt+Tab or a menu takes the capture away, and the release then goes to another window.
    if (m_pressed && GetCapture() != m_owner->m_hWnd)
        SetState(false, false);

    switch (message->message)
    {
    case WM_NCMOUSEMOVE:
        return SetState(HitTest(*message), m_pressed);
    case WM_MOUSEMOVE:
        return SetState(m_pressed && HitTest(*message), m_pressed);
    case WM_NCMOUSELEAVE:
        if (!m_pressed)
            SetState(false, false);
        return false;
    case WM_NCLBUTTONDOWN:
    {
        const bool inside = HitTest(*message);
        if (inside)
            m_owner->SetCapture();
        return SetState(inside, inside);
    }
    case WM_LBUTTONUP:
        if (!m_pressed)
            return false;
        ReleaseCapture();
        SetState(false, false);
        return HitTest(*message);
    default:
        return false;
    }
}

bool CENcButton::HitTest(const MSG& message) const
{
    CPoint point(message.lParam);
    if (message.message == WM_NCMOUSEMOVE || message.message == WM_NCLBUTTONDOWN)
        m_owner->ScreenToClient(&point);
    else if (message.hwnd)
        MapWindowPoints(message.hwnd, *m_owner, &point, 1);

    const bool inside = m_hitRect.PtInRect(point);
    if (inside)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    return inside;
}

bool CENcButton::SetState(bool hover, bool pressed)
{
    if (hover == m_hover && pressed == m_pressed)
        return hover;
    m_hover = hover;
    m_pressed = pressed;
    Redraw(*m_owner);
    if (hover && !pressed)
    {
        // Without this the button would stay lit when the mouse leaves the window across the caption's edge.
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE | TME_NONCLIENT, *m_owner, 0};
        TrackMouseEvent(&request);
    }
    return hover;
}

void CENcButton::Redraw(HWND window) const
{
    if (window)
        RedrawWindow(window, m_hitRect, nullptr, RDW_INVALIDATE | RDW_FRAME);
}
