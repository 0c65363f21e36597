#pragma once

#include "Wnd.h"
#include "mfc/ECtrl.h"
#include "mfc/gdiplus/EGP.h"

// A windowless button in the caption of a popup. It is inert until Init.
class CENcButton : public CECtrl<CObject>
{
public:
    enum class Glyph
    {
        None,
        Close,
        Minimize,
    };

    CENcButton();

    // The face is the three-frame BITMAP resource if bitmapId is above 0, else the glyph at glyphSize pixels.
    void Init(CWnd* owner, Glyph glyph, int glyphSize, int bitmapId);
    // Puts the right edge at next->x, centred in the band that starts at next->y, and moves next->x to the left edge.
    void SetPosition(HWND window, int bandHeight, POINT* next);
    void Draw(GP::EGP* context) const;
    // True when the message concerns the button and is consumed; for WM_LBUTTONUP that is a click.
    virtual bool OnMouseMessage(const MSG* message);

    // In window coordinates.
    [[nodiscard]] const CRect& GetRect() const { return m_rect; }

private:
    [[nodiscard]] bool HitTest(const MSG& message) const;
    bool SetState(bool hover, bool pressed); // answers `hover`
    void Redraw(HWND window) const;

    CRect m_rect;
    CRect m_hitRect; // relative to the client area
    CWnd* m_owner = nullptr;
    bool m_hover = false;
    bool m_pressed = false;
    CSafePtr<Gdiplus::Bitmap> m_face; // normal, hover and pressed, side by side
};
