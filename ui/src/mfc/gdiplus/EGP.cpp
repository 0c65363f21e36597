/*
 * Draws shapes and images for one paint, either into a block of premultiplied pixels that Flush
 * sends to a device context or through GDI+ into a caller's image. m_backBuffer selects the route:
 * when it is set, rectangles, whole-pixel rounded boxes and unscaled images write m_pixels
 * directly, and otherwise they become GDI+ calls. The direct route first narrows its area with
 * VisiblePart, then walks it with Row and blends with Over. The GDI+ bitmap wraps that same
 * memory, so both kinds of drawing can be mixed freely within a paint.
 */
#include "mfc/gdiplus/EGP.h"

#include "UniqueHandle.h"
#include "mfc/gdiplus/EGPImage.h"
#include "mfc/gdiplus/EGPPixels.h"
#include "util/QuarnLog.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Point;
using Gdiplus::Rect;

namespace
{
constexpr BYTE kOpaque = 0xFF;

// Each of the four channels times factor / 255, two channels to a multiplication.
ARGB Scale(ARGB pixel, ARGB factor)
{
    // Taking alternate bytes leaves eight free bits above each channel, so a product of up to 255
    // * 255 cannot spill into its neighbour. The factor must therefore stay within 0 to 255.
    // Adding 0x80 and folding the high byte back in gives a rounded division by 255: channel 200
    // with factor 128 is 25600, then 25728, then 25828 >> 8 = 100.
    constexpr ARGB kEveryOther = 0x00FF00FF;
    const auto scalePair = [factor](ARGB pair) {
        const ARGB product = (pair & kEveryOther) * factor + 0x00800080;
        return (product + (product >> 8 & kEveryOther)) >> 8 & kEveryOther;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

ARGB Premultiply(ARGB color)
{
    // Alpha is forced to 255 first so that scaling turns it back into itself: 0x80FF0000 becomes
    // 0x80800000. Scaled as it stands, an alpha of 0x80 would shrink to 0x40.
    return Scale(color | kOpaqueBlack, AlphaOf(color));
}

// Both are premultiplied.
ARGB Over(ARGB top, ARGB bottom)
{
    // The plain addition cannot carry from one channel into the next, because a premultiplied
    // channel is at most its alpha and the scaled bottom is at most 255 minus that alpha. A top
    // that is not premultiplied breaks this.
    return AlphaOf(top) == kOpaque ? top : top + Scale(bottom, kOpaque - AlphaOf(top));
}

Rect Overlap(const Rect& a, const Rect& b)
{
    // Boxes that do not meet give an empty Rect instead of one with a negative size, so row loops
    // over the result run zero times.
    Rect overlap;
    return Rect::Intersect(overlap, a, b) ? overlap : Rect();
}

// How far the centre of a pixel lies inside the edge of a rounded box; negative outside it.
float DepthInBox(int x, int y, const Rect& box, const EGPCorners& radii)
{
    // Doubling keeps the choice of the nearer side in whole numbers. In a box 5 wide, columns 0 to
    // 2 count as left and 3 to 4 as right.
    const bool left = 2 * (x - box.X) < box.Width;
    const bool top = 2 * (y - box.Y) < box.Height;
    // The half pixel measures to the centre, so the first and the last column both lie 0.5 inside
    // their edge.
    const float across = (left ? x - box.X : box.GetRight() - 1 - x) + 0.5F;
    const float down = (top ? y - box.Y : box.GetBottom() - 1 - y) + 0.5F;
    const int corner = top ? (left ? radii.topLeft : radii.topRight) : (left ? radii.bottomLeft : radii.bottomRight);
    // The radius is capped at half the shorter side, so opposite corners cannot overlap: a radius
    // of 10 in a 20 by 7 box becomes 3.5.
    const float radius = std::min({2 * corner, box.Width, box.Height}) / 2.0F;
    if (across >= radius || down >= radius)
        return std::min(across, down);
    // Within the corner's square the edge is an arc, and depth is the radius less the distance
    // from the arc's centre. With radius 4 the outermost pixel is about 4.95 away, which gives
    // -0.95.
    return radius - std::hypot(radius - across, radius - down);
}

// The share, 0 to 255, of a pixel at that depth that lies inside the edge.
ARGB Coverage(float depth)
{
    // A centre exactly on the edge gives 127, and one half a pixel inside gives the full 255.
    // Straight edges on whole pixels therefore come out sharp.
    return static_cast<ARGB>(std::clamp(depth + 0.5F, 0.0F, 1.0F) * kOpaque);
}

void LogDrawFailure(Gdiplus::Status status)
{
    if (status != Gdiplus::Ok)
        ELOG_ERROR("GP::EGP::DrawImage", "DrawImage Fail[%d]", status);
}

// A memory DC whose pixels can be read and written directly. They start at 0.
class PixelDC
{
public:
    PixelDC(int cx, int cy) : m_dc(::CreateCompatibleDC(nullptr))
    {
        const BITMAPINFO format = GP::TopDownPixels(cx, cy);
        void* bits = nullptr;
        m_bitmap.Reset(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        // The span is set after every step has succeeded, so testing Pixels() for empty covers a
        // failed DC, bitmap or selection alike.
        if (m_dc && m_bitmap && ::SelectObject(m_dc.Get(), m_bitmap.Get()))
            m_pixels = {static_cast<ARGB*>(bits), static_cast<std::size_t>(cx) * cy};
    }

    [[nodiscard]] HDC Get() const { return m_dc.Get(); }
    [[nodiscard]] std::span<ARGB> Pixels() const { return m_pixels; } // empty on failure

private:
    // Members are destroyed in reverse order of declaration, so the DC goes first. GDI does not
    // delete a bitmap that is still selected into a DC, which is why these two must not be
    // swapped.
    UniqueBitmap m_bitmap; // outlives the DC, which holds it selected
    UniqueDC m_dc;
    std::span<ARGB> m_pixels;
};
} // namespace

namespace GP
{
EGP::EGP() = default;
EGP::~EGP() = default;

EGP::EGP(int cx, int cy, Gdiplus::SmoothingMode smoothing)
{
    Init(cx, cy, smoothing);
}

EGP::EGP(HWND window, Gdiplus::SmoothingMode smoothing)
{
    // A client rectangle starts at (0, 0), so its right and bottom are the size. A handle that is
    // no window leaves the context empty.
    if (RECT client{}; ::IsWindow(window) && ::GetClientRect(window, &client))
        Init(client.right, client.bottom, smoothing);
}

EGP::EGP(Gdiplus::Image* image)
{
    // m_backBuffer stays null here, which sends drawing down the GDI+ branches and turns Flush
    // into a no-op.
    if (image)
        Attach(*image, Gdiplus::SmoothingModeHighQuality);
}

void EGP::Init(int cx, int cy, Gdiplus::SmoothingMode smoothing)
{
    // Teardown runs from user to used: the graphics draws on the bitmap, and the bitmap points
    // into m_pixels, which the assignment below may reallocate.
    m_graphics.reset();
    m_backBuffer.reset();
    m_width = m_height = 0;
    if (cx <= 0 || cy <= 0)
        return;

    m_pixels.assign(static_cast<std::size_t>(cx) * cy, 0);
    // The bitmap borrows this memory without owning it, so m_pixels must not be resized while
    // m_backBuffer exists.
    m_backBuffer = std::make_unique<Gdiplus::Bitmap>(cx, cy, cx * int{sizeof(ARGB)}, PixelFormat32bppPARGB,
                                                     reinterpret_cast<BYTE*>(m_pixels.data()));
    Attach(*m_backBuffer, smoothing);
    // Dropping the buffer on failure keeps the rule that a back buffer implies a graphics object.
    // The direct drawing branches test m_backBuffer alone and then dereference m_graphics through
    // VisiblePart.
    if (!m_graphics)
        m_backBuffer.reset();
}

void EGP::Attach(Gdiplus::Image& surface, Gdiplus::SmoothingMode smoothing)
{
    m_graphics.reset(Gdiplus::Graphics::FromImage(&surface));
    // FromImage can hand back an object that carries an error status, so a non-null pointer is not
    // enough. On failure the size is left unset.
    if (!m_graphics || m_graphics->GetLastStatus() != Gdiplus::Ok)
    {
        m_graphics.reset();
        return;
    }

    const SIZE size = ImageSize(&surface);
    m_width = size.cx;
    m_height = size.cy;
    m_graphics->SetSmoothingMode(smoothing);
    m_graphics->SetInterpolationMode(smoothing == Gdiplus::SmoothingModeHighSpeed
                                         ? Gdiplus::InterpolationModeDefault
                                         : Gdiplus::InterpolationModeHighQualityBicubic);
    m_graphics->SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
    m_graphics->SetPageUnit(Gdiplus::UnitPixel);
}

void EGP::Flush(HDC hdc, int x, int y) const
{
    if (!m_backBuffer || !hdc)
        return;

    // Most buffers are opaque, and a plain copy needs neither a GDI bitmap nor the screen's own pixels.
    if (std::ranges::all_of(m_pixels, [](ARGB pixel) { return AlphaOf(pixel) == kOpaque; }))
    {
        const BITMAPINFO format = TopDownPixels(m_width, m_height);
        ::SetDIBitsToDevice(hdc, x, y, m_width, m_height, 0, 0, 0, m_height, m_pixels.data(), &format, DIB_RGB_COLORS);
    }
    else if (const PixelDC source(m_width, m_height); !source.Pixels().empty())
    {
        // GdiAlphaBlend takes its source from a DC and expects premultiplied colours with
        // AC_SRC_ALPHA. The buffer already holds those, so a straight copy will do.
        std::ranges::copy(m_pixels, source.Pixels().begin());
        ::GdiAlphaBlend(hdc, x, y, m_width, m_height, source.Get(), 0, 0, m_width, m_height,
                        {AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA});
    }
}

void EGP::SetClip(int x, int y, int cx, int cy)
{
    if (m_graphics)
        m_graphics->SetClip(Rect(x, y, cx, cy));
}

void EGP::ResetClip()
{
    if (m_graphics)
        m_graphics->ResetClip();
}

Rect EGP::VisiblePart(const Rect& area) const
{
    // Needs m_graphics. Without a clip GDI+ reports an enormous rectangle, so the result is also
    // cut to the buffer's own bounds, which Row relies on. A clip that is not a rectangle counts
    // by its bounding box.
    Rect clip;
    m_graphics->GetClipBounds(&clip);
    return Overlap(Overlap(area, clip), Rect(0, 0, m_width, m_height));
}

std::span<ARGB> EGP::Row(const Rect& area, int y)
{
    // `y` counts from the top of the area, which must come from VisiblePart because nothing is
    // checked here. With a buffer 100 wide and an area at (10, 5), row 2 starts at index 7 * 100 +
    // 10 = 710.
    return std::span(m_pixels).subspan(static_cast<std::size_t>(area.Y + y) * m_width + area.X, area.Width);
}

void EGP::Clear(ARGB color)
{
    if (m_backBuffer)
    {
        const Rect area = VisiblePart(Rect(0, 0, m_width, m_height));
        for (int y = 0; y < area.Height; ++y)
            std::ranges::fill(Row(area, y), Premultiply(color));
    }
    else if (m_graphics)
    {
        const CrispScope crisp(*m_graphics);
        m_graphics->Clear(color);
    }
}

void EGP::FillRect(ARGB color, int x, int y, int cx, int cy)
{
    if (m_backBuffer)
    {
        // A zero or negative size ends up as an empty area, matching the explicit size test in the
        // GDI+ branch.
        const Rect area = VisiblePart(Rect(x, y, cx, cy));
        const ARGB top = Premultiply(color);
        for (int row = 0; row < area.Height; ++row)
        {
            for (ARGB& pixel : Row(area, row))
                pixel = Over(top, pixel);
        }
    }
    else if (m_graphics && cx > 0 && cy > 0)
    {
        const CrispScope crisp(*m_graphics);
        const Gdiplus::SolidBrush brush(color);
        m_graphics->FillRectangle(&brush, x, y, cx, cy);
    }
}

void EGP::DrawLine(ARGB color, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
    {
        // The ends may come in either order, and the + 1 counts both of them: from x 3 to x 7 is 5
        // pixels.
        FillRect(color, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    }
    else if (m_graphics)
    {
        const CrispScope crisp(*m_graphics);
        const Gdiplus::Pen pen(color);
        m_graphics->DrawLine(&pen, x1, y1, x2, y2);
    }
}

void EGP::DrawRect(int penWidth, ARGB color, int x, int y, int cx, int cy)
{
    // Once the two sides would meet there is no hollow left, so the box is filled in one go: a pen
    // of 3 in a 10 by 6 box. This also keeps the side heights below positive.
    if (2 * penWidth >= std::min(cx, cy))
    {
        FillRect(color, x, y, cx, cy);
        return;
    }
    // Top and bottom take the full width and the sides fit between them. No corner pixel is drawn
    // twice, which would show as a darker spot with a translucent colour.
    FillRect(color, x, y, cx, penWidth);
    FillRect(color, x, y + cy - penWidth, cx, penWidth);
    FillRect(color, x, y + penWidth, penWidth, cy - 2 * penWidth);
    FillRect(color, x + cx - penWidth, y + penWidth, penWidth, cy - 2 * penWidth);
}

void EGP::DrawRect(int penWidth, ARGB color, float x, float y, float cx, float cy)
{
    const Rect box = WholePixels({x, y, cx, cy});
    DrawRect(penWidth, color, box.X, box.Y, box.Width, box.Height);
}

// Not every GDI+ anti-aliases paths, and one that does not leaves holes between a curve's fill and its outline.
void EGP::BlendRoundRect(ARGB pen, ARGB fill, const Rect& box, const EGPCorners& radii)
{
    const ARGB outline = Premultiply(pen);
    const ARGB inside = Premultiply(fill);
    // Clipping limits which pixels are visited, while the depth is still measured against the
    // whole box, so a clip cuts the shape without altering its corners.
    const Rect area = VisiblePart(box);
    for (int y = 0; y < area.Height; ++y)
    {
        for (int x = area.X; ARGB & pixel : Row(area, y))
        {
            const float depth = DepthInBox(x++, area.Y + y, box, radii);
            // The fill is the same shape one pixel further in, and the outline gets what remains.
            // Along a straight edge the first pixel has depth 0.5, so fill 0 and outline 255; the
            // next has 1.5, so fill 255 and outline 0. The two weights add up to the outer
            // coverage, so the sum cannot overflow a channel.
            const ARGB filled = Coverage(depth - 1);
            pixel = Over(Scale(inside, filled) + Scale(outline, Coverage(depth) - filled), pixel);
        }
    }
}

void EGP::FillRoundRect(ARGB pen, ARGB fill, int x, int y, int cx, int cy, int radius)
{
    if (m_backBuffer)
        return BlendRoundRect(pen, fill, Rect(x, y, cx, cy), EGPCorners::All(radius));
    if (radius > 0)
    {
        Gdiplus::GraphicsPath path;
        // The path runs through the pixels of the outline, so its far edge is at cx - 1: a box 10
        // wide covers columns 0 to 9.
        AddRoundRectPath(path, x, y, cx - 1, cy - 1, radius);
        FillPath(pen, fill, path);
        return;
    }
    FillRect(fill, x, y, cx, cy);
    if (pen != fill)
        DrawRect(1, pen, x, y, cx, cy);
}

void EGP::FillRoundRect(ARGB pen, ARGB fill, float x, float y, float cx, float cy, float radius)
{
    // BlendRoundRect takes whole-pixel boxes, so fractional ones go through a GDI+ path even on a
    // back buffer.
    Gdiplus::GraphicsPath path;
    AddRoundRectPath(path, x, y, cx - 1, cy - 1, radius);
    FillPath(pen, fill, path);
}

void EGP::FillRoundRect(ARGB pen, ARGB fill, int cx, int cy, const EGPCorners& radii)
{
    if (m_backBuffer)
        return BlendRoundRect(pen, fill, Rect(0, 0, cx, cy), radii);
    Gdiplus::GraphicsPath path;
    AddCornerRectPath(path, cx - 1, cy - 1, radii.Doubled());
    FillPath(pen, fill, path);
}

void EGP::FillPath(ARGB pen, ARGB fill, const Gdiplus::GraphicsPath& path)
{
    if (!m_graphics)
        return;
    const Gdiplus::SolidBrush brush(fill);
    m_graphics->FillPath(&brush, &path);
    if (pen != fill)
    {
        const Gdiplus::Pen outline(pen);
        m_graphics->DrawPath(&outline, &path);
    }
}

void EGP::DrawRoundRect(ARGB pen, float x, float y, float cx, float cy, float radius)
{
    Gdiplus::GraphicsPath path;
    AddRoundRectPath(path, x, y, cx - 1, cy - 1, radius);
    DrawPath(pen, path);
}

void EGP::DrawRoundRect(ARGB pen, int cx, int cy, const EGPCorners& radii)
{
    // A fill of 0 adds nothing and leaves the pixels inside the ring as they were.
    if (m_backBuffer)
        return BlendRoundRect(pen, 0, Rect(0, 0, cx, cy), radii);
    Gdiplus::GraphicsPath path;
    AddCornerRectPath(path, cx - 1, cy - 1, radii.Doubled());
    DrawPath(pen, path);
}

void EGP::DrawPath(ARGB pen, const Gdiplus::GraphicsPath& path)
{
    if (!m_graphics || pen == 0)
        return;
    Gdiplus::Pen outline(pen);
    outline.SetAlignment(Gdiplus::PenAlignmentInset);
    m_graphics->DrawPath(&outline, &path);
}

void EGP::DrawImage(Gdiplus::Bitmap* image, int x, int y, int cx, int cy, int srcX, int srcY, int srcCx, int srcCy)
{
    if (!m_graphics || !image)
        return;

    const SIZE size = ImageSize(image);
    const Rect source(srcX, srcY, srcCx != 0 ? srcCx : size.cx - srcX, srcCy != 0 ? srcCy : size.cy - srcY);
    // The sign of cx alone decides, and the box then takes the size of the entire image even when
    // a part is drawn. A 16 by 16 part of a 64 by 64 image is thus centred with an offset of 24.
    const SIZE box = cx < 0 ? size : SIZE{cx, cy};
    // Each axis is limited separately and nothing is enlarged, so proportions can change: a 32 by
    // 32 source in a 20 by 40 box becomes 20 by 32, moved down by 4.
    Rect target(0, 0, std::min<int>(box.cx, source.Width), std::min<int>(box.cy, source.Height));
    target.Offset(x + (box.cx - target.Width) / 2, y + (box.cy - target.Height) / 2);

    if (target.Width == source.Width && target.Height == source.Height)
        DrawUnscaled(*image, Point(target.X, target.Y), source);
    else if (!target.IsEmptyArea())
        DrawScaled(*image, target, source);
}

void EGP::DrawScaled(Gdiplus::Bitmap& image, const Rect& target, const Rect& source)
{
    LogDrawFailure(
        m_graphics->DrawImage(&image, target, source.X, source.Y, source.Width, source.Height, Gdiplus::UnitPixel));
}

void EGP::DrawUnscaled(Gdiplus::Bitmap& image, const Point& at, Rect source)
{
    const SIZE size = ImageSize(&image);
    // The shift maps image coordinates to the surface, so clipping on one side can be carried to
    // the other. An image 32 wide drawn at x = -10 is cut to target columns 0 to 21, and the
    // source then starts at column 10.
    const Point shift(at.X - source.X, at.Y - source.Y);
    Rect target = Overlap(source, Rect(0, 0, size.cx, size.cy));
    target.Offset(shift);
    target = VisiblePart(target);
    if (target.IsEmptyArea())
        return;
    source = Rect(target.X - shift.X, target.Y - shift.Y, target.Width, target.Height);

    if (!m_backBuffer)
    {
        DrawScaled(image, target, source);
        return;
    }
    // Locking as premultiplied ARGB makes GDI+ convert other formats, so Over can take the pixels
    // as they are. If the lock fails, the status is logged and the loop below does not run.
    const LockedPixels pixels(image, source, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB);
    LogDrawFailure(pixels.GetStatus());
    for (int y = 0; pixels && y < target.Height; ++y)
        std::ranges::transform(pixels.Row(y), Row(target, y), Row(target, y).begin(), Over);
}

void EGP::DrawImageTemp(Gdiplus::Bitmap* image, int x, int y, int cx, int leftWidth, int rightWidth)
{
    DrawThreeSlice(image, Point(x, y), false, cx, leftWidth, rightWidth);
}

void EGP::DrawImageTempVertical(Gdiplus::Bitmap* image, int x, int y, int cy, int topHeight, int bottomHeight)
{
    DrawThreeSlice(image, Point(x, y), true, cy, topHeight, bottomHeight);
}

void EGP::DrawThreeSlice(Gdiplus::Bitmap* image, const Point& at, bool vertical, int length, int head, int tail)
{
    if (!m_graphics || !image)
        return;

    const SIZE size = ImageSize(image);
    const auto drawSlice = [&](int position, int from, int count) {
        if (vertical)
            DrawUnscaled(*image, Point(at.X, at.Y + position), Rect(0, from, size.cx, count));
        else
            DrawUnscaled(*image, Point(at.X + position, at.Y), Rect(from, 0, count, size.cy));
    };

    const int imageLength = vertical ? size.cy : size.cx;
    // An image 30 long with caps of 10 has a middle of 10. Stretched to 45, the tail starts at 35
    // and the middle is laid at 10, 20 and 30, the last piece cut to 5.
    const int middle = imageLength - head - tail;
    const int tailStart = length - tail;
    // The test for a positive middle also guarantees progress, since a step of 0 would loop
    // forever.
    for (int position = head; middle > 0 && position < tailStart; position += middle)
        drawSlice(position, head, std::min(middle, tailStart - position));
    // When the length is shorter than both caps together, the tail is drawn last and lands on top
    // of the head.
    drawSlice(0, 0, head);
    drawSlice(tailStart, imageLength - tail, tail);
}

void EGP::DrawParentBackground(HWND child)
{
    const HWND parent = ::GetParent(child);
    RECT client{};
    if (!m_graphics || !parent || !::GetClientRect(parent, &client))
        return;

    // A skinned parent reads the clip box in device units, so it gets a DC of its whole size, not a shifted origin.
    const PixelDC ground(client.right, client.bottom);
    POINT origin{};
    ::MapWindowPoints(child, parent, &origin, 1);
    // This is the part of the parent behind the context, in the parent's coordinates. A child at x
    // = -5 gets an area starting at 0, which is later drawn at x = 5.
    const Rect area = Overlap(Rect(origin.x, origin.y, m_width, m_height), Rect(0, 0, client.right, client.bottom));
    if (ground.Pixels().empty() || area.IsEmptyArea())
        return;
    ::IntersectClipRect(ground.Get(), area.X, area.Y, area.GetRight(), area.GetBottom());
    // SendMessage returns after the parent has handled the message, and a result of 0 means it
    // erased nothing. GDI may batch its calls, so the flush has to come before the pixels are
    // read.
    if (!::SendMessage(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ground.Get()), 0))
        return;
    ::GdiFlush();

    // GDI leaves the alpha bytes undefined; this format ignores them.
    Gdiplus::Bitmap erased(client.right, client.bottom, client.right * int{sizeof(ARGB)}, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(ground.Pixels().data()));
    DrawUnscaled(erased, Point(area.X - origin.x, area.Y - origin.y), area);
}

Rect WholePixels(const Gdiplus::RectF& box)
{
    // Edges are rounded instead of the size, so boxes that share an edge still meet. With x 0.4
    // and width 1.2 the edges go to 0 and 2, giving a width of 2 where rounding the width alone
    // would give 1.
    const int left = std::lround(box.X);
    const int top = std::lround(box.Y);
    return {left, top, static_cast<int>(std::lround(box.GetRight())) - left,
            static_cast<int>(std::lround(box.GetBottom())) - top};
}
} // namespace GP
