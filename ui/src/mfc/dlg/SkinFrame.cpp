#include "mfc/dlg/SkinFrame.h"

#include "mfc/gdiplus/EGPImage.h"

#include <dwmapi.h>

namespace
{
constexpr int kPointsPerInch = 72;

void DrawSidePiece(GP::EGP& canvas, Gdiplus::Bitmap* piece, int x, int top, int bottom)
{
    const int cap = ImageSize(piece).cy / 4;
    canvas.DrawImageTempVertical(piece, x, top, bottom - top, cap, cap);
}
} // namespace

namespace SkinFrame
{
int ScaleTo96Dpi(int pixels)
{
    return static_cast<int>(static_cast<float>(pixels) * EGPDpiFactor());
}

int PointSizeOf(const LOGFONT& font)
{
    return MulDiv(-font.lfHeight, kPointsPerInch, USER_DEFAULT_SCREEN_DPI);
}

std::unique_ptr<CFont> CreateDialogFont(const char* face, int points)
{
    const int pixels = ScaleTo96Dpi(MulDiv(points, USER_DEFAULT_SCREEN_DPI, kPointsPerInch));
    return CreateEGPGdiFont(pixels, Gdiplus::FontStyleRegular, face);
}

CEString GetFontFace(const CESkin& skin)
{
    return skin.GetFontFace().IsEmpty() ? g_EDefaultFontFace : skin.GetFontFace();
}

EGPFont MakeTitleFont(const EGPFont& windowFont, const CESkin& skin)
{
    EGPFont font = windowFont;
    font.hAlign = skin.GetTitleAlign();
    font.vAlign = Gdiplus::StringAlignmentCenter;
    font.style = Gdiplus::FontStyleBold;
    font.trimming = Gdiplus::StringTrimmingNone;
    if (skin.GetTitleSize() > 0)
        font.size = skin.GetTitleSize();
    return font;
}

CSafePtr<Gdiplus::Bitmap> LoadIconImage(const CESkin& skin)
{
    if (const int png = skin.GetImage(SkinImage::IconPng))
        return LoadPngResource(static_cast<UINT>(png));
    return LoadImageResource(static_cast<UINT>(skin.GetImage(SkinImage::IconBitmap)), EGPImage::Kind::Bitmap);
}

CRect GetVisibleRect(HWND window)
{
    CRect whole;
    GetWindowRect(window, &whole);
    CRect box;
    if (GetWindowRgnBox(window, &box) == ERROR)
        return whole;
    box.OffsetRect(whole.TopLeft());
    return box;
}

int GetCaptionButtonInset(int captionHeight)
{
    constexpr int kButtonCell = 24;
    return (captionHeight - kButtonCell) / 2;
}

bool UseSystemCorners(HWND window, CESkin& skin)
{
    // DWMWA_WINDOW_CORNER_PREFERENCE and DWMWCP_ROUND, which are newer than our headers.
    constexpr DWORD kCornerPreference = 33;
    constexpr DWORD kRound = 2;
    if (FAILED(DwmSetWindowAttribute(window, kCornerPreference, &kRound, sizeof(kRound))))
        return false;
    skin.SetRadius(0);
    return true;
}

UniqueRegion CreateRoundTopRegion(CSize size, const CESkin& skin)
{
    const int radius = skin.GetRadius();
    if (radius < 1)
        return UniqueRegion(CreateRectRgn(0, 0, size.cx, size.cy));

    const int split = skin.GetCaptionHeight() > 0 ? skin.GetCaptionHeight() : size.cy / 2;
    UniqueRegion region(CreateRoundRectRgn(0, 0, size.cx + 1, split + radius, radius, radius));
    const UniqueRegion body(CreateRectRgn(0, split, size.cx, size.cy));
    CombineRgn(region.Get(), region.Get(), body.Get(), RGN_OR);
    return region;
}

void SetRegion(HWND window, UniqueRegion region, bool redraw)
{
    if (region && SetWindowRgn(window, region.Get(), redraw))
        region.Release();
}

void DrawCaptionStrip(GP::EGP& canvas, const CESkin& skin, CPoint origin, int width, int capWidth)
{
    canvas.DrawImageTemp(skin.GetBitmap(SkinImage::Caption), origin.x, origin.y, width, capWidth, capWidth);
}

void DrawFramePieces(GP::EGP& canvas, const CESkin& skin, CSize windowSize)
{
    const int top = skin.GetCaptionHeight();
    if (Gdiplus::Bitmap* left = skin.GetBitmap(SkinImage::FrameLeft))
        DrawSidePiece(canvas, left, 0, top, windowSize.cy);
    if (Gdiplus::Bitmap* right = skin.GetBitmap(SkinImage::FrameRight))
        DrawSidePiece(canvas, right, windowSize.cx - ImageSize(right).cx, top, windowSize.cy);
    if (Gdiplus::Bitmap* bottom = skin.GetBitmap(SkinImage::FrameBottom))
    {
        const CSize size = ImageSize(bottom);
        canvas.DrawImageTemp(bottom, 0, windowSize.cy - size.cy, windowSize.cx, size.cx / 4, size.cx / 4);
    }
}
} // namespace SkinFrame
