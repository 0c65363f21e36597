#pragma once

#include "mfc/gdiplus/EGP.h"

class CWnd;

// Whether the window's styles ask for a border.
[[nodiscard]] bool HasBorder(const CWnd& window);

// Paints a control's non-client area: the background and, if it has a border, a one-pixel line along its outer edge.
// The client area and the native scroll bars are left alone.
void DrawNcFrame(CWnd* window, COLORREF border, COLORREF background, const EGPCorners& radii = {});

// A one-pixel line along the edge of the context, square when all radii are 0.
void DrawBorder(GP::EGP& context, ARGB colour, const EGPCorners& radii);

// Has the window's non-client area computed and painted anew. Does nothing before the window exists.
void RefreshNcFrame(CWnd& window);
