#pragma once

// The way into GDI+ for the whole library, and the conversions between its colours and GDI's.

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

using Gdiplus::ARGB; // 0xAARRGGBB

constexpr ARGB kOpaqueWhite = 0xFFFFFFFF;
constexpr ARGB kOpaqueBlack = 0xFF000000;

// Magenta: transparent in every BITMAP resource and in regions made from bitmaps.
constexpr COLORREF kColorKey = RGB(255, 0, 255);

[[nodiscard]] constexpr BYTE AlphaOf(ARGB color)
{
    return static_cast<BYTE>(color >> 24);
}

// Drops the alpha.
[[nodiscard]] constexpr COLORREF ToColorRef(ARGB color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// The result is opaque.
[[nodiscard]] constexpr ARGB ToArgb(COLORREF color)
{
    return kOpaqueBlack | ToColorRef(color);
}

// An alpha of 0 marks a colour as unset.
[[nodiscard]] constexpr ARGB ColorOr(ARGB color, ARGB fallback)
{
    return AlphaOf(color) != 0 ? color : fallback;
}
