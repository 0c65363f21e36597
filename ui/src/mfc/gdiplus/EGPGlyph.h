#pragma once

// The faces of caption buttons: a strip of three cells (normal, hover, pressed), each a filled and outlined box with
// the glyph centred in one colour. The colours used are marked present in the set.

#include "mfc/ESkinColors.h"
#include "mfc/SafePtr.h"

[[nodiscard]] CSafePtr<Gdiplus::Bitmap> DrawTintedGlyph(Gdiplus::Bitmap* glyph, int cellWidth, int height,
                                                        Skin::_COLORS& colors);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> DrawCloseGlyph(int cellWidth, int height, Skin::_COLORS& colors);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> DrawMinimizeGlyph(int cellWidth, int height, Skin::_COLORS& colors);
