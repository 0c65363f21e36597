#pragma once

#include <windows.h>

// What a window shows, its children included, after painting what is due. CLR_INVALID outside its visible part.
namespace test
{
COLORREF PixelAt(HWND window, int clientX, int clientY);
// Counted from the corner of the frame.
COLORREF FramePixelAt(HWND window, int x, int y);
} // namespace test
