#include "mfc/gdiplus/EGPImage.h"

#include "Module.h"
#include "UniqueHandle.h"
#include "mfc/EResource.h"
#include "mfc/gdiplus/BuiltInImages.h"
#include "mfc/gdiplus/EGPPixels.h"
#include "util/Base64.h"

#include <algorithm>
#include <vector>

using Gdiplus::Bitmap;

namespace
{
constexpr ARGB kRgbBits = 0x00FFFFFF;

// GDI+ reports a failed construction through the object's status only.
CSafePtr<Bitmap> Checked(Bitmap* made)
{
    CSafePtr<Bitmap> bitmap(made);
    if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok)
        bitmap.reset();
    return bitmap;
}

CSafePtr<Bitmap> Decode(std::string_view file)
{
    IStream* created = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &created)))
        return {};
    // The bitmap takes a reference of its own.
    const std::unique_ptr<IStream, decltype([](IStream* stream) { stream->Release(); })> stream(created);
    if (FAILED(stream->Write(file.data(), static_cast<ULONG>(file.size()), nullptr)) ||
        FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)))
        return {};
    return Checked(new Bitmap(stream.get(), TRUE));
}

bool SameRgb(ARGB a, ARGB b)
{
    return ((a ^ b) & kRgbBits) == 0;
}

ARGB WithRgb(ARGB pixel, ARGB color)
{
    return (pixel & ~kRgbBits) | (color & kRgbBits);
}

// A bitmap of the area's size whose pixels are `map` of the source's; transparent where the source has none.
template <class Map>
CSafePtr<Bitmap> MapPixels(Bitmap& source, const Gdiplus::Rect& area, Gdiplus::PixelFormat format, Map map)
{
    CSafePtr<Bitmap> result = Checked(new Bitmap(area.Width, area.Height, format));
    const SIZE size = ImageSize(&source);
    Gdiplus::Rect part;
    if (!result || !Gdiplus::Rect::Intersect(part, area, Gdiplus::Rect(0, 0, size.cx, size.cy)))
        return result;

    const GP::LockedPixels from(source, part, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB);
    part.Offset(-area.X, -area.Y);
    const GP::LockedPixels to(*result, part, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB);
    for (int y = 0; to && y < part.Height; ++y)
    {
        if (from)
            std::ranges::transform(from.Row(y), to.Row(y).begin(), map);
        else
            std::ranges::fill(to.Row(y), 0);
    }
    return result;
}

template <class Map>
CSafePtr<Bitmap> MapImage(Bitmap* source, Gdiplus::PixelFormat format, Map map)
{
    if (!source)
        return {};
    const SIZE size = ImageSize(source);
    return MapPixels(*source, Gdiplus::Rect(0, 0, size.cx, size.cy), format, map);
}

ARGB WithoutKey(ARGB pixel)
{
    return SameRgb(pixel, ToArgb(kColorKey)) ? 0 : pixel;
}

// One rectangle for each horizontal run of pixels that are not magenta.
std::vector<RECT> FindVisibleRuns(std::span<const ARGB> pixels, int width)
{
    const auto isKey = [](ARGB pixel) { return SameRgb(pixel, ToArgb(kColorKey)); };
    std::vector<RECT> runs;
    for (LONG y = 0; !pixels.empty(); ++y, pixels = pixels.subspan(width))
    {
        const auto row = pixels.first(width);
        for (auto start = std::ranges::find_if_not(row, isKey); start != row.end();)
        {
            const auto end = std::find_if(start, row.end(), isKey);
            runs.push_back({static_cast<LONG>(start - row.begin()), y, static_cast<LONG>(end - row.begin()), y + 1});
            start = std::find_if_not(end, row.end(), isKey);
        }
    }
    return runs;
}

HRGN CreateRegionFromRuns(const std::vector<RECT>& runs, const RECT& bounds)
{
    const auto count = static_cast<DWORD>(runs.size());
    const RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, count, static_cast<DWORD>(count * sizeof(RECT)), bounds};
    std::vector<std::byte> data(sizeof header + header.nRgnSize);
    const auto rectangles = std::ranges::copy(std::as_bytes(std::span(&header, 1)), data.begin()).out;
    std::ranges::copy(std::as_bytes(std::span(runs)), rectangles);
    return ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}
} // namespace

CSafePtr<Bitmap> LoadPngResource(UINT id)
{
    const auto file = EResourceLoad(AfxGetResourceHandle(), id, "PNG");
    return file ? Decode(*file) : nullptr;
}

CSafePtr<Bitmap> LoadPngFromBase64(const CEString& text)
{
    EString::_Buffer* record = nullptr;
    const bool decoded = EBase64Decode(record, text.c_str(), text.GetLength());
    const CEString file(record);
    return decoded ? Decode(file) : nullptr;
}

CSafePtr<Bitmap> LoadBuiltInImage(BuiltInImage image)
{
    return LoadPngFromBase64(kBuiltInImages[static_cast<std::size_t>(image)]);
}

CSafePtr<Bitmap> LoadBitmapResource(UINT id)
{
    return IS_INTRESOURCE(id) ? Checked(new Bitmap(AfxGetResourceHandle(), MAKEINTRESOURCEW(id))) : nullptr;
}

CSafePtr<Bitmap> LoadBitmapResourceMasked(UINT id)
{
    return MaskBitmap(LoadBitmapResource(id));
}

CSafePtr<Bitmap> LoadBitmapResourceMaskedARGB(UINT id)
{
    return MapImage(LoadBitmapResource(id).get(), PixelFormat32bppARGB, WithoutKey);
}

CSafePtr<Bitmap> LoadImageResource(UINT id, EGPImage::Kind kind)
{
    if (id == 0)
        return {};
    return kind == EGPImage::Kind::Png ? LoadPngResource(id) : LoadBitmapResource(id);
}

CSafePtr<Bitmap> MaskBitmap(CSafePtr<Bitmap> source)
{
    return MapImage(Checked(source.release()).get(), PixelFormat32bppPARGB, WithoutKey);
}

CSafePtr<Bitmap> CopyBitmapRect(Bitmap* source, int x, int y, int cx, int cy)
{
    if (!source)
        return {};
    const SIZE size = ImageSize(source);
    const Gdiplus::Rect area(x, y, cx < 1 ? size.cx : cx, cy < 1 ? size.cy : cy);
    return MapPixels(*source, area, PixelFormat32bppPARGB, std::identity());
}

CSafePtr<Bitmap> RecolorBitmap(Bitmap* source, ARGB color)
{
    return MapImage(source, PixelFormat32bppPARGB,
                    [color](ARGB pixel) { return WithRgb(pixel, AlphaOf(pixel) > 0 ? color : kOpaqueWhite); });
}

CSafePtr<Bitmap> ReplaceColor(Bitmap* source, ARGB color)
{
    return MapImage(source, PixelFormat32bppPARGB,
                    [color](ARGB pixel) { return SameRgb(pixel, kMarkerColor) ? WithRgb(pixel, color) : pixel; });
}

SIZE ImageSize(Gdiplus::Image* image)
{
    return image ? SIZE{static_cast<LONG>(image->GetWidth()), static_cast<LONG>(image->GetHeight())} : SIZE{};
}

HRGN CreateRegionFromBitmap(HBITMAP bitmap)
{
    BITMAP info{};
    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    if (!bitmap || !dc || !::GetObject(bitmap, sizeof info, &info))
        return nullptr;

    std::vector<ARGB> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
    BITMAPINFO format = GP::TopDownPixels(info.bmWidth, info.bmHeight);
    if (!::GetDIBits(dc.Get(), bitmap, 0, info.bmHeight, pixels.data(), &format, DIB_RGB_COLORS))
        return nullptr;
    return CreateRegionFromRuns(FindVisibleRuns(pixels, info.bmWidth), {0, 0, info.bmWidth, info.bmHeight});
}
