#include "Drawing.h"
#include "Wnd.h"
#include "mfc/gdiplus/EGPGlyph.h"
#include "mfc/gdiplus/EGPText.h"
#include "resource.h"
#include "support/Leaks.h"
#include "support/Pace.h"

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{
// A bitmap selected into a memory DC, standing for the screen.
struct Screen
{
    explicit Screen(ARGB ground)
    {
        const std::vector<ARGB> pixels(std::size_t{8} * 8, ground);
        bitmap.Reset(::CreateBitmap(8, 8, 1, 32, pixels.data()));
        ::SelectObject(dc.Get(), bitmap.Get());
    }
    [[nodiscard]] ARGB At(int x, int y) const { return ToArgb(::GetPixel(dc.Get(), x, y)); }

    UniqueBitmap bitmap;
    UniqueDC dc{::CreateCompatibleDC(nullptr)};
};

TEST(Context, FlushCopiesOpaquePixelsAndBlendsTheOthers)
{
    const Screen screen(kBlue);
    GP::EGP context(3, 2);
    context.FillRect(kRed, 0, 0, 1, 1);
    context.FillRect(0x80FF0000, 1, 0, 1, 1);

    context.Flush(screen.dc.Get(), 2, 1);
    EXPECT_THAT((std::array{screen.At(2, 1), screen.At(3, 1), screen.At(4, 1), screen.At(2, 2)}),
                ElementsAre(kRed, 0xFF80007F, kBlue, kBlue));

    context.Clear(kGreen);
    context.FillRect(kRed, 0, 0, 1, 1);
    context.Flush(screen.dc.Get(), 4, 5);
    EXPECT_THAT((std::array{screen.At(4, 5), screen.At(4, 6), screen.At(6, 6), screen.At(7, 6)}),
                ElementsAre(kRed, kGreen, kGreen, kBlue));
}

TEST(Context, WithoutASurfaceNothingHappens)
{
    const Screen screen(kBlue);
    const auto image = MakeBitmap(1, {kRed});
    GP::EGP noWindow(reinterpret_cast<HWND>(0x1234));
    GP::EGP noSize(0, 10);
    EGPFont font{.size = 12};

    for (GP::EGP* context : {&noWindow, &noSize})
    {
        context->SetClip(0, 0, 4, 4);
        context->Clear(kRed);
        context->DrawRect(1, kRed, 0, 0, 8, 8);
        context->FillRoundRect(kRed, kGreen, 0, 0, 8, 8, 2);
        context->DrawRoundRect(kRed, 8, 8, EGPCorners::All(2));
        context->DrawImage(image.get(), 0, 0);
        context->DrawImageTemp(image.get(), 0, 0, 8, 0, 0);
        context->DrawStringF(EGPTextLine("a").AddText("b"), kRed, font, GP::Box(0, 0, 8, 8));
        context->Flush(screen.dc.Get());
    }
    EXPECT_EQ(screen.At(0, 0), kBlue);
}

// The back buffer is painted by our own code, a caller's image by GDI+.
TEST(Context, TheBackBufferGetsThePixelsThatGdiplusWouldDraw)
{
    const auto picture = MakeBitmap(3, {kRed, kClear, kGreen, kGreen, kOpaqueBlack, kRed});
    const auto paint = [&](GP::EGP& context) {
        context.Clear(kOpaqueWhite);
        context.FillRect(kBlue, -2, -2, 5, 4);
        context.DrawImage(picture.get(), -1, -1);
        context.DrawImage(picture.get(), 10, 11);
        context.DrawLine(kGreen, 11, 9, 2, 9);
        context.SetClip(2, 3, 6, 5);
        context.Clear(kGreen);
        context.DrawRect(2, kRed, 4, 1, 7, 6);
        context.DrawImage(picture.get(), 1, 7);
        context.ResetClip();
        context.FillRoundRect(kRed, kBlue, 8, -1, 5, 4, 0);
        context.FillRect(kRed, 0, 11, 2, 9);
    };
    GP::EGP buffered(12, 12);
    Gdiplus::Bitmap image(12, 12, PixelFormat32bppPARGB);
    GP::EGP direct(&image);

    paint(buffered);
    paint(direct);

    EXPECT_EQ(PixelsOf(*buffered.GetBackBuffer()), PixelsOf(image));
    EXPECT_EQ(PixelAt(buffered, 4, 3), kRed);
    EXPECT_EQ(PixelAt(buffered, 4, 2), kOpaqueWhite) << "outside the clip";
}

TEST(Context, AnOutlineStaysInsideItsBoxAndTouchesEachPixelOnce)
{
    for (const int pen : {1, 2})
    {
        GP::EGP context(14, 14);
        context.DrawRect(pen, 0x800000FF, 1, 2, 10, 10);

        EXPECT_EQ(ExtentOf(context), (Extent{1, 2, 11, 12}));
        EXPECT_EQ(std::ranges::count(PixelsOf(*context.GetBackBuffer()), 0x800000FF), 4 * pen * (10 - pen));
    }
}

TEST(Context, EachCornerIsRoundedByItsOwnRadius)
{
    const struct
    {
        EGPCorners radii;
        std::array<bool, 4> cut;
    } cases[] = {{{8, 0, 0, 0}, {true, false, false, false}},
                 {{0, 8, 0, 0}, {false, true, false, false}},
                 {{0, 0, 8, 0}, {false, false, true, false}},
                 {{0, 0, 0, 8}, {false, false, false, true}},
                 {{}, {}}};
    for (const auto& [radii, cut] : cases)
    {
        GP::EGP context(40, 30, Gdiplus::SmoothingModeHighSpeed);
        context.FillRoundRect(kRed, kBlue, 40, 30, radii);

        const auto isCut = [&](int x, int y) { return PixelAt(context, x, y) == kClear; };
        EXPECT_EQ((std::array{isCut(0, 0), isCut(39, 0), isCut(0, 29), isCut(39, 29)}), cut);
        EXPECT_EQ(ExtentOf(context, kRed), (Extent{0, 0, 40, 30}));
        EXPECT_EQ(PixelAt(context, 20, 15), kBlue);
    }
}

TEST(Context, ARoundedShapeIsSmoothOutsideAndHasNoHolesInside)
{
    GP::EGP context(30, 20);
    context.FillRoundRect(kBlue, kBlue, 30, 20, EGPCorners::All(8));
    context.DrawRoundRect(kRed, 30, 20, EGPCorners::All(8));

    for (int y = 0; y < 20; ++y)
    {
        std::vector<ARGB> half = PixelsOf(*CopyBitmapRect(context.GetBackBuffer(), 0, y, 15, 1));
        EXPECT_TRUE(std::ranges::is_sorted(half, {}, AlphaOf)) << y;
        std::ranges::reverse(half);
        EXPECT_EQ(PixelsOf(*CopyBitmapRect(context.GetBackBuffer(), 15, 19 - y, 15, 1)), half) << y;
    }
    EXPECT_THAT(AlphaOf(PixelAt(context, 2, 2)), testing::AllOf(testing::Gt(0), testing::Lt(255)));
}

TEST(Context, ARadiusTooLargeForItsBoxIsCutToFit)
{
    Gdiplus::GraphicsPath path;
    Gdiplus::PointF points[16];

    AddRoundRectPath(path, 5, 5, 41, 21, 100);
    path.GetPathPoints(points, std::size(points));
    EXPECT_NEAR(points[0].Y, 5 + 10, 0.01);

    AddRoundRectPath(path, 5.0F, 5.0F, 40.0F, 20.0F, 100.0F);
    path.GetPathPoints(points, std::size(points));
    EXPECT_NEAR(points[0].Y, 5 + 9, 0.01);
}

TEST(Context, ARoundRectWithoutRadiusCoversItsWholeBox)
{
    GP::EGP context(20, 20);
    context.FillRoundRect(kBlue, kBlue, 2, 3, 10, 8, 0);
    context.DrawRoundRect(0, 20, 20, {});

    EXPECT_EQ(ExtentOf(context), (Extent{2, 3, 12, 11}));
    EXPECT_EQ(ExtentOf(context, kBlue), ExtentOf(context));
}

TEST(Context, AnImageIsCentredOrShrunkButNeverEnlarged)
{
    const auto image = MakeBitmap(16, std::vector<ARGB>(std::size_t{16} * 16, kRed));
    const struct
    {
        SIZE box;
        int srcX;
        Extent drawn;
    } cases[] = {{{30, 30}, 0, {9, 10, 25, 26}},
                 {{8, 8}, 0, {2, 3, 10, 11}},
                 {{-1, 5}, 0, {2, 3, 18, 19}},
                 {{16, 16}, 10, {7, 3, 13, 19}},
                 {{0, 0}, 0, {}}};
    for (const auto& [box, srcX, drawn] : cases)
    {
        GP::EGP context(40, 40, Gdiplus::SmoothingModeHighSpeed);
        context.DrawImage(image.get(), 2, 3, box.cx, box.cy, srcX);
        EXPECT_EQ(ExtentOf(context), drawn) << box.cx;
    }
}

TEST(Context, AThreeSliceKeepsItsCapsAndRepeatsItsMiddle)
{
    constexpr ARGB o = kClear, L = kRed, a = kGreen, b = kBlue, R = kOpaqueBlack, S = kOpaqueWhite;
    const struct
    {
        int length, head, tail;
        std::vector<ARGB> drawn;
    } cases[] = {{8, 1, 2, {o, L, a, b, a, b, a, R, S, o}},
                 {3, 1, 2, {o, L, R, S, o, o, o, o, o, o}},
                 {8, 3, 2, {o, L, a, b, o, o, o, R, S, o}}};
    for (const auto& [length, head, tail, drawn] : cases)
    {
        GP::EGP across(10, 1);
        GP::EGP down(1, 10);
        across.DrawImageTemp(MakeBitmap(5, {L, a, b, R, S}).get(), 1, 0, length, head, tail);
        down.DrawImageTempVertical(MakeBitmap(1, {L, a, b, R, S}).get(), 0, 1, length, head, tail);

        EXPECT_THAT(PixelsOf(*across.GetBackBuffer()), ElementsAreArray(drawn));
        EXPECT_THAT(PixelsOf(*down.GetBackBuffer()), ElementsAreArray(drawn));
    }
}

TEST(Context, PaintingLeaksNothing)
{
    const Screen screen(kBlue);
    EXPECT_TRUE(LeaksNothing(Rounds(30), [&] {
        Skin::_COLORS colors = Skin::DefaultControlColors();
        EGPFont font{.size = 12};
        GP::EGP context(60, 20);
        context.DrawImageTemp(LoadBitmapResourceMasked(IDB_CAPTION).get(), 0, 0, 30, 4, 4);
        context.DrawImage(LoadPngResource(IDP_TOAST).get(), 0, 0);
        context.DrawImage(DrawCloseGlyph(10, 10, colors).get(), 0, 0);
        context.DrawStringF(EGPTextLine("가").AddText("b"), kRed, font, GP::Box(0, 0, 60, 20));
        context.Flush(screen.dc.Get());
    }));
}

// Blue, with a red pixel at (21, 11).
class CSpottedWnd : public CWnd
{
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_ERASEBKGND)
            return CWnd::WindowProc(message, wParam, lParam);
        GP::EGP context(m_hWnd);
        context.Clear(kBlue);
        context.FillRect(kRed, 21, 11, 1, 1);
        context.Flush(reinterpret_cast<HDC>(wParam));
        return TRUE;
    }
};

TEST(Context, TheParentsBackgroundIsThePartBehindTheChild)
{
    CSpottedWnd parent;
    CWnd child;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, {100, 100, 160, 140}, nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, {20, 10, 23, 12}, &parent, 1));

    GP::EGP context(child.m_hWnd);
    context.DrawParentBackground(child);

    EXPECT_THAT(PixelsOf(*context.GetBackBuffer()), ElementsAre(kBlue, kBlue, kBlue, kBlue, kRed, kBlue));
}
} // namespace
