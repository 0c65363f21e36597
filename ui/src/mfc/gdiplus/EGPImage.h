#pragma once

// Loading and recolouring of pictures. Resources come from the framework's current resource module. Every function
// answers a new bitmap, or null when there is nothing to show.

#include "mfc/SafePtr.h"
#include "mfc/gdiplus/EGPColor.h"
#include "util/EString.h"

#include <optional>

namespace EGPImage
{
enum class Kind
{
    Png,    // a resource of type "PNG"
    Bitmap, // a BITMAP resource
};

// The picture of a control, a list cell or a skin item.
struct _IMAGE
{
    int resourceId = 0;
    int frames = 1; // state frames side by side
    Kind kind = Kind::Png;
    bool textOverImage = false;
    bool noBackground = false;
    bool stretch = false; // the control builds its face at its own size instead of taking one frame's
};
} // namespace EGPImage

// An image record that may be absent. Copying copies the record.
template <>
class CSafePtr<EGPImage::_IMAGE> : public std::optional<EGPImage::_IMAGE>
{
public:
    using optional::optional;
    CSafePtr(int resourceId, EGPImage::Kind kind, int frames, bool stretch = false)
        : optional({.resourceId = resourceId, .frames = frames, .kind = kind, .stretch = stretch})
    {
    }

    // Takes the other's record; keeps its own when the other has none.
    void Assign(const CSafePtr& from)
    {
        if (from)
            *this = from;
    }
};

enum class BuiltInImage
{
    MessageIcon,   // 15 x 15
    ProgressBar,   // 125 x 40: the track above the bar, which is drawn in kMarkerColor
    SettingsGlyph, // the glyphs are 30 x 30, and only their alpha counts
    CloseGlyph,
    MinimizeGlyph,
};

// The colour that ReplaceColor replaces.
constexpr ARGB kMarkerColor = 0xFFFF3248;

// A missing resource is logged.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadPngResource(UINT id);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadPngFromBase64(const CEString& text);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadBuiltInImage(BuiltInImage image);

// A BITMAP resource as it is, and with magenta transparent in premultiplied or plain ARGB.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadBitmapResource(UINT id);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadBitmapResourceMasked(UINT id);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadBitmapResourceMaskedARGB(UINT id);

// A resource of either kind, a BITMAP without colour key. Null for id 0.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> LoadImageResource(UINT id, EGPImage::Kind kind);

// A premultiplied copy in which magenta is transparent.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> MaskBitmap(CSafePtr<Gdiplus::Bitmap> source);

// A cx or cy below 1 stands for the source's width or height.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> CopyBitmapRect(Gdiplus::Bitmap* source, int x, int y, int cx, int cy);

// Every pixel, or only those of kMarkerColor, takes the colour and keeps its alpha.
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> RecolorBitmap(Gdiplus::Bitmap* source, ARGB color);
[[nodiscard]] CSafePtr<Gdiplus::Bitmap> ReplaceColor(Gdiplus::Bitmap* source, ARGB color);

// 0 x 0 for null.
[[nodiscard]] SIZE ImageSize(Gdiplus::Image* image);

// All pixels that are not magenta. The region belongs to the caller.
[[nodiscard]] HRGN CreateRegionFromBitmap(HBITMAP bitmap);
