/*
 * Checks the image helpers by turning bitmaps into lists of ARGB pixels and comparing them with
 * values worked out by hand. The bitmaps come from the program's resources or from MakeBitmap,
 * which takes a row width and then the pixels row by row. PixelsOf and CopyBitmapRect serve as
 * probes for the other helpers, and CopyBitmapRect is also under test here, so a change to it can
 * move the results of the bar and glyph strip tests too. The last test looks up text by module,
 * type and id and involves no image.
 */
#include "Drawing.h"
#include "UniqueHandle.h"
#include "mfc/gdiplus/EGPGlyph.h"
#include "mfc/html/VurOdaz.h"
#include "resource.h"
#include "support/TempFolder.h"
#include "util/Library.h"
#include "util/Path.h"
#include "util/QuarnLog.h"

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr ARGB kMagenta = ToArgb(kColorKey);
constexpr UINT kBrokenPng = 8;

TEST(Images, ColoursSwapRedAndBlueBetweenGdiAndGdiplus)
{
    // A COLORREF keeps red in its lowest byte, so 0x80112233 becomes 0x00332211 and its alpha is
    // lost. The way back has no alpha to restore and yields an opaque colour.
    EXPECT_EQ(ToColorRef(0x80112233), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(ToArgb(RGB(0x11, 0x22, 0x33)), 0xFF112233);
}

TEST(Images, OnlyTheMaskingLoadersMakeMagentaTransparent)
{
    const auto plain = LoadImageResource(IDB_STATUS_ICONS, EGPImage::Kind::Bitmap);
    ASSERT_TRUE(plain);
    std::vector<ARGB> expected = PixelsOf(*plain);
    // Shows that the bitmap has key pixels at all; without one, the masking comparisons below
    // would pass for a loader that masks nothing.
    ASSERT_EQ(expected.front(), kMagenta);

    std::ranges::replace(expected, kMagenta, kClear);
    EXPECT_EQ(PixelsOf(*LoadBitmapResourceMasked(IDB_STATUS_ICONS)), expected);
    EXPECT_EQ(PixelsOf(*LoadBitmapResourceMaskedARGB(IDB_STATUS_ICONS)), expected);
    // The second pixel is one step of green away from the key and has to survive, so the match is
    // exact, with no tolerance.
    EXPECT_THAT(PixelsOf(*MaskBitmap(MakeBitmap(2, {kMagenta, 0xFFFF01FF}))), ElementsAre(kClear, 0xFFFF01FF));
}

TEST(Images, WhatIsMissingOrBrokenGivesNull)
{
    EXPECT_FALSE(LoadPngResource(IDB_CAPTION));
    EXPECT_FALSE(LoadPngResource(kBrokenPng));
    EXPECT_FALSE(LoadBitmapResourceMasked(IDP_TOAST));
    EXPECT_FALSE(LoadPngFromBase64("bm90IGEgcGljdHVyZQ=="));
    EXPECT_FALSE(LoadPngFromBase64(""));
    EXPECT_FALSE(CopyBitmapRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(RecolorBitmap(nullptr, kRed));
    EXPECT_FALSE(CreateRegionFromBitmap(nullptr));
}

TEST(Images, AMissingPngIsLoggedWithItsId)
{
    const TempFolder folder;
    ELogStart(folder.Path());
    EXPECT_FALSE(LoadPngResource(321));
    // The log has to be closed before its file is read back and before the temporary folder goes
    // away.
    theLog.Close();

    EXPECT_THAT(folder.Read("QuarnLog.log"), testing::HasSubstr("[###]: ERROR: 1814(321)"));
}

TEST(Images, BuiltInImagesHaveTheSizesTheirUsersCountOn)
{
    const struct
    {
        BuiltInImage image;
        SIZE size;
    } cases[] = {{BuiltInImage::MessageIcon, {15, 15}},
                 {BuiltInImage::ProgressBar, {125, 40}},
                 {BuiltInImage::SettingsGlyph, {30, 30}},
                 {BuiltInImage::CloseGlyph, {30, 30}},
                 {BuiltInImage::MinimizeGlyph, {30, 30}}};
    for (const auto& [image, expected] : cases)
    {
        // SIZE has no comparison operator, so width and height are compared as pairs.
        const SIZE size = ImageSize(LoadBuiltInImage(image).get());
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(expected.cx, expected.cy));
    }
}

TEST(Images, TheWholeBuiltInBarTakesTheFillColourSoftEdgesIncluded)
{
    const auto image = ReplaceColor(LoadBuiltInImage(BuiltInImage::ProgressBar).get(), kBlue);
    // Takes the lower half of the 125 x 40 image, rows 20 to 39.
    const std::vector<ARGB> bar = PixelsOf(*CopyBitmapRect(image.get(), 0, 20, 125, 20));

    EXPECT_THAT(bar, testing::Contains(kBlue));
    // The mask picks out red and green and ignores alpha, so a half transparent edge passes if its
    // colour is pure blue. A fully clear pixel passes as well, which is why at least one solid
    // blue pixel is required first.
    EXPECT_TRUE(std::ranges::all_of(bar, [](ARGB pixel) { return (pixel & 0x00FFFF00) == 0; }));
}

TEST(Images, RecolouringKeepsEachPixelsAlpha)
{
    const auto source = MakeBitmap(4, {kMarkerColor, 0x80FF3248, kGreen, kClear});

    // The replacement's own alpha, 0x10, is ignored: 0x80FF3248 becomes 0x800000FF. RecolorBitmap
    // also turns the green pixel blue, while ReplaceColor leaves it, and a clear pixel stays clear
    // in both.
    EXPECT_THAT(PixelsOf(*RecolorBitmap(source.get(), 0x100000FF)), ElementsAre(kBlue, 0x800000FF, kBlue, kClear));
    EXPECT_THAT(PixelsOf(*ReplaceColor(source.get(), 0x100000FF)), ElementsAre(kBlue, 0x800000FF, kGreen, kClear));
}

TEST(Images, ACopyIsTransparentWhereItReachesPastTheSource)
{
    const auto source = MakeBitmap(2, {kRed, kGreen, kBlue, kOpaqueWhite});

    EXPECT_THAT(PixelsOf(*CopyBitmapRect(source.get(), 1, 0, 1, 2)), ElementsAre(kGreen, kOpaqueWhite));
    // A width and height of 0 stand for the full size of the source, not for what remains past the
    // offset: from (1, 1) the copy is still 2 x 2, with one real pixel and three clear ones.
    EXPECT_THAT(PixelsOf(*CopyBitmapRect(source.get(), 1, 1, 0, 0)), ElementsAre(kOpaqueWhite, kClear, kClear, kClear));
    EXPECT_THAT(PixelsOf(*CopyBitmapRect(source.get(), -1, 0, 2, 1)), ElementsAre(kClear, kRed));
}

TEST(Images, ARegionHoldsExactlyThePixelsThatAreNotMagenta)
{
    // Thousands of runs, and no symmetry that would hide a flipped row or column.
    constexpr int kSide = 101;
    // The top three rows are all key colour. Below them every third pixel is, shifted by y / 2: in
    // row 3 the gaps are at x = 2, 5, 8 and so on.
    const auto visible = [](int x, int y) { return y > 2 && (x + y / 2) % 3 != 0; };
    std::vector<ARGB> pixels(std::size_t{kSide} * kSide);
    for (int index = 0; index < kSide * kSide; ++index)
        pixels[index] = visible(index % kSide, index / kSide) ? kRed : kMagenta;
    const UniqueBitmap bitmap(::CreateBitmap(kSide, kSide, 1, 32, pixels.data()));

    const UniqueRegion region(CreateRegionFromBitmap(bitmap.Get()));

    // ASSERT stops at the first wrong pixel; otherwise one shifted row could report thousands of
    // the 10201 checks.
    for (int index = 0; index < kSide * kSide; ++index)
        ASSERT_EQ(::PtInRegion(region.Get(), index % kSide, index / kSide) != 0, pixels[index] == kRed) << index;

    const UniqueBitmap allKey(::CreateBitmap(1, 1, 1, 32, &kMagenta));
    RECT box{};
    // GetRgnBox returns NULLREGION for a valid but empty region and 0 for a bad handle, so this
    // also proves that a region was made.
    EXPECT_EQ(::GetRgnBox(UniqueRegion(CreateRegionFromBitmap(allKey.Get())).Get(), &box), NULLREGION);
}

TEST(Images, AGlyphStripHasItsCellsInTheOrderNormalHoverPressed)
{
    // The arguments run normal, pressed, hover, disabled, whereas the cells of the strip run
    // normal, hover, pressed. That is why the middle cell below shows the colours ending in 3.
    Skin::_COLORS colors = Skin::BackColors(0xFF000001, 0xFF000002, 0xFF000003, 0) |
                           Skin::BorderColors(0xFF000100, 0xFF000200, 0xFF000300, 0) |
                           Skin::TextColors(0xFF010000, 0xFF020000, 0xFF030000, 0);

    const auto strip = DrawTintedGlyph(MakeBitmap(1, {kOpaqueBlack}).get(), 5, 5, colors);

    // Row 2 is the middle of the 5 pixel high strip, read over its full width of 3 x 5. Each cell
    // reads border, back, glyph, back, border. The hover cell draws its glyph in the normal text
    // colour, not in 0xFF030000.
    EXPECT_THAT(PixelsOf(*CopyBitmapRect(strip.get(), 0, 2, 0, 1)),
                ElementsAre(0xFF000100, 0xFF000001, 0xFF010000, 0xFF000001, 0xFF000100, //
                            0xFF000300, 0xFF000003, 0xFF010000, 0xFF000003, 0xFF000300, //
                            0xFF000200, 0xFF000002, 0xFF020000, 0xFF000002, 0xFF000200));
}

TEST(ResourceText, IsReadFromAnotherModulesFile)
{
    const CEString path = EModulePath(nullptr);
    const CEString name = EPathFileName(path);
    // The table keeps raw pointers into path and name, so both strings have to outlive it.
    const struct
    {
        const char* module;
        const char* type;
        UINT id;
        const char* text;
    } cases[] = {
        {path.c_str(), RT_STRING, VurOdaz::kAppTitleString, "Call Manager"},
        {name.c_str(), RT_STRING, VurOdaz::kAppTitleString, "Call Manager"},
        {path.c_str(), "PAGE", 7, "<p>한글</p>"},
        {path.c_str(), "/PAGE", 7, "<p>한글</p>"},
        {path.c_str(), "PAGE", 8, ""},
        {path.c_str(), RT_STRING, 1, ""},
        {path.c_str(), RT_BITMAP, IDB_CAPTION, ""},
        {"absent.exe", RT_STRING, VurOdaz::kAppTitleString, ""},
    };
    for (const auto& [module, type, id, text] : cases)
    {
        // Starts with old text so that a failed lookup has to empty the string, not just leave it
        // alone.
        CEString out("stale");
        EXPECT_STREQ(VurOdaz::GetFromRES(out, module, type, id).c_str(), text) << module << ' ' << id;
    }
}
} // namespace
