/*
 * Reads single pixels through a window's device context, for the client area or, with DCX_WINDOW,
 * the whole frame.
 */
#include "support/Pixel.h"

namespace test
{
namespace
{
COLORREF ReadPixel(HWND window, DWORD area, int x, int y)
{
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // No DCX_CLIPCHILDREN here, so the pixels of child windows are read too.
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE | area);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}
} // namespace

COLORREF PixelAt(HWND window, int clientX, int clientY)
{
    return ReadPixel(window, 0, clientX, clientY);
}

COLORREF FramePixelAt(HWND window, int x, int y)
{
    return ReadPixel(window, DCX_WINDOW, x, y);
}
} // namespace test
