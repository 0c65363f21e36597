#include "mfc/gdiplus/EGPGlyph.h"

#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPImage.h"

namespace
{
using Skin::Slot;

struct Cell
{
    Slot back;
    Slot border;
    Slot glyph;
};

constexpr std::array kCells{
    Cell{Slot::BackNormal, Slot::BorderNormal, Slot::TextNormal},
    Cell{Slot::BackHover, Slot::BorderHover, Slot::TextNormal},
    Cell{Slot::BackPressed, Slot::BorderPressed, Slot::TextPressed},
};
} // namespace

CSafePtr<Gdiplus::Bitmap> DrawTintedGlyph(Gdiplus::Bitmap* glyph, int cellWidth, int height, Skin::_COLORS& colors)
{
    GP::EGP strip(cellWidth * int{kCells.size()}, height);
    int x = 0;
    for (const Cell& cell : kCells)
    {
        strip.FillRect(colors.Use(cell.back), x, 0, cellWidth, height);
        strip.DrawRect(1, colors.Use(cell.border), x, 0, cellWidth, height);
        strip.DrawImage(RecolorBitmap(glyph, colors.Use(cell.glyph)).get(), x, 0, cellWidth, height);
        x += cellWidth;
    }
    return CopyBitmapRect(strip.GetBackBuffer(), 0, 0, 0, 0);
}

CSafePtr<Gdiplus::Bitmap> DrawCloseGlyph(int cellWidth, int height, Skin::_COLORS& colors)
{
    return DrawTintedGlyph(LoadBuiltInImage(BuiltInImage::CloseGlyph).get(), cellWidth, height, colors);
}

CSafePtr<Gdiplus::Bitmap> DrawMinimizeGlyph(int cellWidth, int height, Skin::_COLORS& colors)
{
    return DrawTintedGlyph(LoadBuiltInImage(BuiltInImage::MinimizeGlyph).get(), cellWidth, height, colors);
}
