#pragma once

#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPImage.h"
#include "ui/UiApp.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace test
{
constexpr ARGB kClear = 0;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;

inline ARGB PixelAt(Gdiplus::Bitmap& bitmap, int x, int y)
{
    Gdiplus::Color color(0x12345678);
    bitmap.GetPixel(x, y, &color);
    return color.GetA() != 0 ? color.GetValue() : kClear;
}

inline ARGB PixelAt(const GP::EGP& context, int x, int y)
{
    return PixelAt(*context.GetBackBuffer(), x, y);
}

// The pixels from left to right and top to bottom.
inline std::vector<ARGB> PixelsOf(Gdiplus::Bitmap& bitmap)
{
    std::vector<ARGB> pixels;
    const SIZE size = ImageSize(&bitmap);
    pixels.reserve(static_cast<std::size_t>(size.cx) * size.cy);
    for (int index = 0; index < size.cx * size.cy; ++index)
        pixels.push_back(PixelAt(bitmap, index % size.cx, index / size.cx));
    return pixels;
}

inline CSafePtr<Gdiplus::Bitmap> MakeBitmap(int width, const std::vector<ARGB>& pixels)
{
    const auto count = static_cast<int>(pixels.size());
    CSafePtr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, count / width, PixelFormat32bppARGB));
    for (int index = 0; index < count; ++index)
        bitmap->SetPixel(index % width, index / width, pixels[index]);
    return bitmap;
}

// The smallest box around some pixels; right and bottom lie outside it.
struct Extent
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Extent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Extent& box)
    {
        return out << '(' << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ')';
    }
};

// Of the pixels of one colour, or by default of all that were drawn.
inline Extent ExtentOf(const GP::EGP& context, ARGB color = kClear)
{
    Extent box{context.Width(), context.Height(), 0, 0};
    for (int y = 0; y < context.Height(); ++y)
    {
        for (int x = 0; x < context.Width(); ++x)
        {
            if ((PixelAt(context, x, y) == color) == (color != kClear))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.right != 0 ? box : Extent{};
}
} // namespace test
