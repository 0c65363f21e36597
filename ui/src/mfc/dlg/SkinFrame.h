#pragma once

#include "Wnd.h"
#include "mfc/ESkin.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPFont.h"

#include <memory>

// What the skinned dialogs and the popups have in common: their scale, font, outline and frame artwork.
namespace SkinFrame
{
// `pixels` x 96 / the screen's DPI, truncated: our windows keep their 96-DPI pixel sizes on every screen.
int ScaleTo96Dpi(int pixels);

// The size in points, at 96 DPI, of a font of that character height.
int PointSizeOf(const LOGFONT& font);

// A regular Hangul font. Null without a face or below one point.
std::unique_ptr<CFont> CreateDialogFont(const char* face, int points);

// The skin's font face, or the library's default face when it names none.
CEString GetFontFace(const CESkin& skin);

// `windowFont` in bold with the skin's title alignment, and with its title size when that is above 0.
EGPFont MakeTitleFont(const EGPFont& windowFont, const CESkin& skin);

// The skin's PNG icon, else its bitmap icon. Null when it has none or that does not load.
CSafePtr<Gdiplus::Bitmap> LoadIconImage(const CESkin& skin);

// What a window covers on the screen: the box of its region when it has one, else its rectangle.
CRect GetVisibleRect(HWND window);

// The room between the window's right edge and its caption buttons.
int GetCaptionButtonInset(int captionHeight);

// Asks the system to round the window's corners. When it agrees, the skin's own radius becomes 0.
bool UseSystemCorners(HWND window, CESkin& skin);

// The outline of a window whose two top corners are rounded by the skin's radius; a rectangle without one.
UniqueRegion CreateRoundTopRegion(CSize size, const CESkin& skin);

// Hands the region to the window, which owns it from then on. A null region leaves the window as it is.
void SetRegion(HWND window, UniqueRegion region, bool redraw);

// Draws the skin's caption strip at its natural height, `width` wide, keeping `capWidth` columns of either end.
void DrawCaptionStrip(GP::EGP& canvas, const CESkin& skin, CPoint origin, int width, int capWidth);

// Draws those of the left, right and bottom frame pieces that the skin has; the sides start below its caption.
void DrawFramePieces(GP::EGP& canvas, const CESkin& skin, CSize windowSize);
} // namespace SkinFrame
