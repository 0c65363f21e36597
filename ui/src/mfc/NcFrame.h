#pragma once

#include <windows.h>

class CWnd;

// Whether the window's styles ask for a border.
[[nodiscard]] bool HasBorder(const CWnd& window);

// Paints a control's non-client area: the background and, if it has a border, a one-pixel line along its outer edge.
// The client area and the native scroll bars are left alone.
void DrawNcFrame(CWnd* window, COLORREF border, COLORREF background, int rTopLeft = 0, int rTopRight = 0,
                 int rBottomLeft = 0, int rBottomRight = 0);

// Has the window's non-client area computed and painted anew. Does nothing before the window exists.
void RefreshNcFrame(CWnd& window);
