#pragma once

#include "mfc/SafePtr.h"
#include "mfc/gdiplus/EGPColor.h"
#include "mfc/gdiplus/EGPFont.h"
#include "mfc/gdiplus/EGPPath.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class EGPTextLine;

// Room kept free inside the four edges of a box.
struct EGPMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const EGPMargins&) const = default;
};

namespace GP
{
// What GDI+ made of a font description.
struct ResolvedFont
{
    std::wstring face{};
    int size = 0;
    int style = 0;
    CSafePtr<Gdiplus::Font> font{};
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintSystemDefault;
};

// The drawing context of one paint: a back buffer that starts transparent and reaches the screen through Flush, or a
// caller's image. A context that could not be made (no window, no size) does nothing.
//
// Clear, FillRect, unscaled images and Flush work on the back buffer's pixels directly, which is many times faster
// than the same call on GetGraphics(). They keep within the bounds of its clip and ignore its transform.
class EGP
{
public:
    EGP(); // empty until Init
    EGP(int cx, int cy, Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeHighQuality);
    // A back buffer of the window's client size.
    explicit EGP(HWND window, Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeHighSpeed);
    // Draws straight into the image, which must outlive the context.
    explicit EGP(Gdiplus::Image* image);
    EGP(const EGP&) = delete;
    EGP& operator=(const EGP&) = delete;
    ~EGP();

    // Starts again on a new back buffer.
    void Init(int cx, int cy, Gdiplus::SmoothingMode smoothing);

    // Blends the back buffer onto the device context.
    void Flush(HDC hdc, int x = 0, int y = 0) const;

    [[nodiscard]] Gdiplus::Graphics* GetGraphics() const { return m_graphics.get(); }   // null when empty
    [[nodiscard]] Gdiplus::Bitmap* GetBackBuffer() const { return m_backBuffer.get(); } // null on an image
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }

    void SetClip(int x, int y, int cx, int cy);
    void ResetClip();

    // Crisp shapes, never anti-aliased. Clear replaces the pixels; the others blend.
    void Clear(ARGB color);
    void FillRect(ARGB color, int x, int y, int cx, int cy);
    void DrawLine(ARGB color, int x1, int y1, int x2, int y2); // one pixel wide, both ends included
    void DrawRect(int penWidth, ARGB color, int x, int y, int cx, int cy);
    void DrawRect(int penWidth, ARGB color, float x, float y, float cx, float cy);

    // Outlined only when the pen differs from the fill. The forms with four radii draw at the origin.
    void FillRoundRect(ARGB pen, ARGB fill, int x, int y, int cx, int cy, int radius);
    void FillRoundRect(ARGB pen, ARGB fill, float x, float y, float cx, float cy, float radius);
    void FillRoundRect(ARGB pen, ARGB fill, int cx, int cy, const EGPCorners& radii);
    void FillPath(ARGB pen, ARGB fill, const Gdiplus::GraphicsPath& path);

    // A one-pixel inset outline; nothing for pen 0.
    void DrawRoundRect(ARGB pen, float x, float y, float cx, float cy, float radius);
    void DrawRoundRect(ARGB pen, int cx, int cy, const EGPCorners& radii);
    void DrawPath(ARGB pen, const Gdiplus::GraphicsPath& path);

    // Draws a part of the image (a source size of 0 means the rest of it) into the box: centred when the box is larger,
    // scaled down when it is smaller. A negative cx means the image's own size. A null image draws nothing.
    void DrawImage(Gdiplus::Bitmap* image, int x, int y, int cx = -1, int cy = -1, int srcX = 0, int srcY = 0,
                   int srcCx = 0, int srcCy = 0);

    // Three-slice strips: the image's two caps at the ends and its middle repeated between them, all unscaled.
    void DrawImageTemp(Gdiplus::Bitmap* image, int x, int y, int cx, int leftWidth, int rightWidth);
    void DrawImageTempVertical(Gdiplus::Bitmap* image, int x, int y, int cy, int topHeight, int bottomHeight);

    // What the child's parent erases behind it, at (0, 0): the ground of a transparent control.
    void DrawParentBackground(HWND child);

    // One block of text in one font.
    void DrawString(std::wstring_view text, ARGB color, const EGPFont& font, const Gdiplus::RectF& box,
                    const EGPMargins& margins = {});

    // A line of rich text. A font without a face gets g_EDefaultFontFace. `bounds` receives the room the line takes,
    // relative to the box.
    void DrawStringF(const EGPTextLine& line, ARGB defaultColor, EGPFont& font, const Gdiplus::RectF& box,
                     Gdiplus::RectF* bounds = nullptr);

    // Null when there is nothing to draw on or with. Valid until the next call.
    [[nodiscard]] const ResolvedFont* Resolve(const EGPFont& font) const;

private:
    void Attach(Gdiplus::Image& surface, Gdiplus::SmoothingMode smoothing);
    [[nodiscard]] Gdiplus::Rect VisiblePart(const Gdiplus::Rect& area) const;
    [[nodiscard]] std::span<ARGB> Row(const Gdiplus::Rect& area, int y);
    void DrawScaled(Gdiplus::Bitmap& image, const Gdiplus::Rect& target, const Gdiplus::Rect& source);
    void BlendRoundRect(ARGB pen, ARGB fill, const Gdiplus::Rect& box, const EGPCorners& radii);
    void DrawUnscaled(Gdiplus::Bitmap& image, const Gdiplus::Point& at, Gdiplus::Rect source);
    void DrawThreeSlice(Gdiplus::Bitmap* image, const Gdiplus::Point& at, bool vertical, int length, int head,
                        int tail);

    std::vector<ARGB> m_pixels; // the back buffer's: premultiplied, top row first
    CSafePtr<Gdiplus::Bitmap> m_backBuffer;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
    int m_width = 0;
    int m_height = 0;
    mutable ResolvedFont m_lastFont; // the cells of a row and the lines of a page mostly share one
};

// A layout box from whole pixels.
[[nodiscard]] inline Gdiplus::RectF Box(int x, int y, int cx, int cy)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(cx), static_cast<float>(cy)};
}

// Each edge moved to the nearest pixel.
[[nodiscard]] Gdiplus::Rect WholePixels(const Gdiplus::RectF& box);
} // namespace GP
