#pragma once

#include "Controls.h"
#include "mfc/ButtonMouse.h"
#include "mfc/EButtonGroup.h"
#include "mfc/gdiplus/EGPColor.h"

#include <memory>

// An owner-drawn button in plain GDI: a framed caption in the colours of its state, or a frame of a bitmap strip.
// Subclassed from a check box it toggles, and answers BM_GETCHECK and BM_SETCHECK.
class CAceBtnEx : public CButton
{
    DECLARE_DYNAMIC(CAceBtnEx)

public:
    struct Colours
    {
        COLORREF back;
        COLORREF border;
        COLORREF text;
    };

    ~CAceBtnEx() override;

    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // Shows a BITMAP resource of three frames (normal, hover, pressed; magenta is transparent) in place of the caption,
    // and takes a frame's size. When the bitmap is missing the caption stays.
    void SetImage(UINT bitmapId);
    void SetImage(std::unique_ptr<Gdiplus::Bitmap> strip, int frames);

    void SetColours(const Colours& normal, const Colours& pressed, const Colours& hover);
    void SetRadius(int radius);
    void SetFontPoints(int points) { m_fontPoints = points; }
    void SetGroup(CEButtonGroup* group);

    // SetImage switches these three off.
    void SetDrawText(bool draw) { m_drawText = draw; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    void SetFillUnderImage(bool fill) { m_fillUnderImage = fill; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    virtual void DrawImage(CDC* dc, int cx, int cy, int frame);
    virtual void DrawFrame(CDC* dc, int cx, int cy, COLORREF fill, COLORREF border);
    virtual void DrawBackground(CDC* dc, int cx, int cy);
    virtual void DrawCaption(CDC* dc, int cx, int cy, COLORREF colour, const char* text);

private:
    [[nodiscard]] int FrameIndex(bool pressed) const;
    void UpdateRegion();
    void Repaint();
    void OnClicked();

    CEButtonGroup* m_group = nullptr;
    CButtonMouse m_mouse;
    Colours m_normal{RGB(0xF2, 0xF2, 0xF2), RGB(0x0A, 0x24, 0x6A), RGB(0, 0, 0)};
    Colours m_pressed{RGB(0x85, 0x92, 0xB5), RGB(0x0A, 0x24, 0x6A), RGB(0, 0, 0)};
    Colours m_hover{RGB(0xB6, 0xBD, 0xD2), RGB(0x0A, 0x24, 0x6A), RGB(0, 0, 0)};
    std::unique_ptr<Gdiplus::Bitmap> m_image;
    int m_frames = 0;
    int m_radius = 0;
    int m_fontPoints = 0; // 0 keeps the font's size
    bool m_toggle = false;
    bool m_checked = false;
    bool m_drawText = true;
    bool m_transparent = false;
    bool m_fillUnderImage = false;
};
