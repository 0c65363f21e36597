#pragma once

#include "Controls.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPFont.h"

// A progress bar drawn from an image of stacked frames (the track, then the filled bar), with the percentage written
// over it. It repaints only when what it shows changes, however large its range.
class CEProgress : public CStatic
{
    DECLARE_DYNAMIC(CEProgress)

public:
    struct Look
    {
        ARGB background = 0xFFFFFFFF;
        ARGB border = 0xFFA0A0A0; // shows only when the image is missing
        ARGB fill = 0xFF09BA26;
        UINT imageId = 0; // a "PNG" resource; 0 takes the built-in image in the fill colour
        int frameCount = 2;
    };

    static constexpr UINT_PTR kMarqueeTimer = 2;

    CEProgress();

    void SetLook(const Look& look);

    int GetRange() const { return m_range; }
    int GetPos() const { return m_position; }
    // Starts over at position 0. With a range below 1 only the track is drawn.
    void SetRange(int range);
    void SetPos(int position);

    // From now on a highlight runs across a full bar. Needs the window.
    void StartMarquee();

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR id);
    LRESULT OnSetText(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void DropImages();
    void PrepareImages(CSize size);
    CRect GetBarArea() const;
    int GetFilledWidth() const;
    int GetPercentage() const;
    void DrawTrack(GP::EGP& canvas) const;
    void DrawBar(GP::EGP& canvas, int width) const;
    void DrawHighlight(GP::EGP& canvas) const;
    void DrawPercentage(GP::EGP& canvas) const;

    Look m_look;
    CSafePtr<Gdiplus::Bitmap> m_trackImage; // both at the control's size, made by the first paint
    CSafePtr<Gdiplus::Bitmap> m_barImage;
    bool m_imagesPrepared = false;
    int m_range = 100;
    int m_position = 0;
    EGPFont m_font;
    bool m_marquee = false;
};
