#pragma once

#include "mfc/gdiplus/EGPColor.h"

#include <cstddef>
#include <span>

namespace GP
{
// The rows of a bitmap in one of the 32-bit formats, for as long as the object lives.
class LockedPixels
{
public:
    LockedPixels(Gdiplus::Bitmap& bitmap, Gdiplus::Rect area, Gdiplus::ImageLockMode mode, Gdiplus::PixelFormat format)
        : m_bitmap(bitmap), m_status(bitmap.LockBits(&area, mode, format, &m_data))
    {
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    ~LockedPixels()
    {
        if (*this)
            m_bitmap.UnlockBits(&m_data);
    }

    explicit operator bool() const { return m_status == Gdiplus::Ok; }
    [[nodiscard]] Gdiplus::Status GetStatus() const { return m_status; }

    [[nodiscard]] std::span<ARGB> Row(int y) const
    {
        void* row = static_cast<BYTE*>(m_data.Scan0) + std::ptrdiff_t{y} * m_data.Stride;
        return {static_cast<ARGB*>(row), m_data.Width};
    }

private:
    Gdiplus::Bitmap& m_bitmap;
    Gdiplus::BitmapData m_data{};
    Gdiplus::Status m_status;
};

// Switches anti-aliasing off for its scope.
class CrispScope
{
public:
    explicit CrispScope(Gdiplus::Graphics& graphics) : m_graphics(graphics), m_saved(graphics.GetSmoothingMode())
    {
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    }
    CrispScope(const CrispScope&) = delete;
    CrispScope& operator=(const CrispScope&) = delete;
    ~CrispScope() { m_graphics.SetSmoothingMode(m_saved); }

private:
    Gdiplus::Graphics& m_graphics;
    Gdiplus::SmoothingMode m_saved;
};

// Describes rows of ARGB words, top row first, to GDI.
[[nodiscard]] inline BITMAPINFO TopDownPixels(int cx, int cy)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return info;
}
} // namespace GP
