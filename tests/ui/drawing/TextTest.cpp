/*
 * Checks font lookup, measuring and drawing of text runs, lines and pages. Most drawing tests go
 * through Draw, which clears a small off-screen context, draws one line into a box and keeps the
 * reported bounds; ExtentOf then finds the pixels that were really painted. Where exact positions
 * matter, blocks of plain colour stand in for text, because glyph edges vary and can only be
 * checked within a tolerance. The private font collection is a global that one test fills and has
 * to release again.
 */
#include "Drawing.h"
#include "GdiObject.h"
#include "mfc/gdiplus/EGPText.h"
#include "resource.h"

using namespace test;
using Gdiplus::RectF;
using Gdiplus::StringAlignmentCenter;
using Gdiplus::StringAlignmentFar;
using Gdiplus::StringAlignmentNear;

namespace
{
constexpr int kBold = Gdiplus::FontStyleBold;

class Text : public testing::Test
{
protected:
    // A run without text that shows only as a block of colour.
    static EGPText Block(ARGB color, int width)
    {
        EGPText run;
        run.fillColor = color;
        run.width = width;
        return run;
    }

    // The default box covers x from 10 to 110 in a context 160 wide, so ink that leaves the box on
    // either side still shows up in the extent.
    void Draw(const EGPTextLine& line, const RectF& box = GP::Box(10, 0, 100, 40))
    {
        m_context.Clear(kClear);
        m_context.DrawStringF(line, kOpaqueBlack, m_font, box, &m_bounds);
    }

    GP::EGP m_context{160, 40};
    EGPFont m_font{.size = 14, .face = L"맑은 고딕"};
    // Bounds reported by the latest Draw; a further call overwrites them.
    RectF m_bounds;
};

// Gives an empty string when no family is found. The caller's hint, if there is one, is passed on
// to be filled in.
std::wstring FamilyName(const EGPFont& font, Gdiplus::TextRenderingHint* hint = nullptr)
{
    wchar_t name[LF_FACESIZE] = L"";
    if (const auto family = GetEGPFontFamily(font, hint))
        family->GetFamilyName(name);
    return name;
}

std::vector<char> FontFile(const std::wstring& face)
{
    const UniqueFont font(::CreateFontW(0, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str()));
    // Declared after the font, so the context is destroyed first and the font is no longer
    // selected when it is deleted.
    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    ::SelectObject(dc.Get(), font.Get());
    // Table 0 at offset 0 means the whole font file. The first call, without a buffer, only asks
    // for its size.
    std::vector<char> file(::GetFontData(dc.Get(), 0, 0, nullptr, 0));
    ::GetFontData(dc.Get(), 0, 0, file.data(), static_cast<DWORD>(file.size()));
    return file;
}

// GDI takes a negative height as the character height and a positive one as the cell height; the
// fill test depends on that difference.
CFont MakeFont(int height, BYTE quality)
{
    CFont font;
    font.Attach(::CreateFont(height, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, quality, 0, "Tahoma"));
    return font;
}

TEST_F(Text, AnUnknownFaceFallsBackToTheKoreanOne)
{
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintAntiAlias;
    const std::wstring korean = FamilyName(m_font);
    ASSERT_NE(korean, L"");

    EXPECT_EQ(FamilyName({.face = L"No Such Face"}, &hint), korean);
    // The hint starts as AntiAlias, so this shows that the fallback writes it too.
    EXPECT_EQ(hint, Gdiplus::TextRenderingHintClearTypeGridFit);
    EXPECT_EQ(FamilyName({}), korean);
}

TEST_F(Text, AFaceIsSoughtAmongThePrivateFontsAndThenAmongTheSystems)
{
    const std::wstring face = L"NanumMyeongjo";
    // None of the checks expects this starting value, so the first of them fails if the lookup
    // leaves the hint alone.
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintSystemDefault;
    const auto hintFor = [&](const std::wstring& name, int style) {
        FamilyName({.face = name, .style = style}, &hint);
        return hint;
    };
    const std::wstring installed = FamilyName({.face = face});
    // If the face were not installed, the lookup would return the Korean fallback and the rest
    // would test the wrong font.
    ASSERT_NE(installed, FamilyName(m_font));

    const std::vector<char> file = FontFile(face);
    g_EPrivateFonts.collection = std::make_unique<Gdiplus::PrivateFontCollection>();
    ASSERT_EQ(g_EPrivateFonts.collection->AddMemoryFont(file.data(), static_cast<int>(file.size())), Gdiplus::Ok);
    // The hint tells where the face came from: AntiAlias for the private collection,
    // ClearTypeGridFit for the system's fonts. Light together with bold still finds the private
    // family; light alone does not and goes on to the system.
    EXPECT_EQ(hintFor(installed, 0), Gdiplus::TextRenderingHintAntiAlias);
    EXPECT_EQ(hintFor(installed, EGPFont::kLight | kBold), Gdiplus::TextRenderingHintAntiAlias);
    EXPECT_EQ(hintFor(installed, EGPFont::kLight), Gdiplus::TextRenderingHintClearTypeGridFit);

    // Once the private fonts are released, the same name has to resolve to the installed font
    // again.
    ReleaseEGPFonts();
    EXPECT_EQ(hintFor(installed, 0), Gdiplus::TextRenderingHintClearTypeGridFit);
}

TEST_F(Text, FillingFromAGdiFontTakesOnlyWhatIsUnset)
{
    // A face is kept only if a size was set with it: "Own" alone gives way to Tahoma, while "Own"
    // with size 9 stays. A positive height yields no character size and comes out as -1.
    const struct
    {
        EGPFont before;
        int height;
        int size;
        std::wstring face;
    } cases[] = {{{}, -12, 12, L"Tahoma"},
                 {{}, 12, -1, L"Tahoma"},
                 {{.size = 9}, -12, 9, L"Tahoma"},
                 {{.face = L"Own"}, -12, 12, L"Tahoma"},
                 {{.size = 9, .face = L"Own"}, -12, 9, L"Own"}};
    // Takes each case by value because FillFromFont changes the font.
    for (auto [font, height, size, face] : cases)
    {
        font.FillFromFont(MakeFont(height, DEFAULT_QUALITY));
        EXPECT_EQ(std::pair(font.size, font.face), std::pair(size, face));
        EXPECT_EQ(font.hint, Gdiplus::TextRenderingHintAntiAlias);
    }

    // Unlike FillFromFont, this overwrites what is already set: size 14 becomes 20 and the face
    // becomes Tahoma.
    m_font.SetFromHFONT(MakeFont(-20, CLEARTYPE_QUALITY));
    EXPECT_EQ(std::pair(m_font.size, m_font.face), std::pair(20, std::wstring(L"Tahoma")));
    // Only the style is given, so size, face and the ClearType hint taken from the GDI font have
    // to survive.
    m_font.Merge({.style = Gdiplus::FontStyleBold});
    EXPECT_EQ(std::tuple(m_font.size, m_font.style, m_font.hint),
              std::tuple(20, Gdiplus::FontStyleBold, Gdiplus::TextRenderingHintClearTypeGridFit));
}

TEST_F(Text, AGdiFontIsNamedAfterItsWeight)
{
    // Bold has no say beside kLight but wins over kExtraBold, which then gives weight 700 and the
    // plain face name.
    const std::tuple<int, LONG, std::string> cases[] = {{0, 400, "Face"},
                                                        {EGPFont::kLight | kBold, 300, "Face Light"},
                                                        {EGPFont::kMedium, 500, "Face Medium"},
                                                        {EGPFont::kSemiBold, 600, "Face SemiBold"},
                                                        {EGPFont::kExtraBold | kBold, 700, "Face"},
                                                        {EGPFont::kExtraBold, 800, "Face ExtraBold"}};
    for (const auto& [style, weight, face] : cases)
    {
        LOGFONT made{};
        CreateEGPGdiFont(13, style, "Face")->GetLogFont(&made);
        EXPECT_EQ(std::tuple(made.lfHeight, made.lfWeight, made.lfFaceName), std::tuple(-13, weight, face));
    }
    EXPECT_FALSE(CreateEGPGdiFont(0, 0, "Face"));
    EXPECT_FALSE(CreateEGPGdiFont(13, 0, ""));
}

TEST_F(Text, KoreanTextIsDrawnWhereItsAlignmentSaysAndAsWideAsMeasured)
{
    EGPTextLine line("사내주소록");
    for (const auto& [alignment, share] : {std::pair(StringAlignmentNear, 0.0), std::pair(StringAlignmentCenter, 0.5),
                                           std::pair(StringAlignmentFar, 1.0)})
    {
        line.hAlign = alignment;
        Draw(line);

        const Extent ink = ExtentOf(m_context);
        // The free room is split by share: a text 70 wide starts at 10, 25 or 40 for near, centre
        // and far. The tolerances allow for the blank margins around glyphs.
        const double start = 10 + (100 - m_bounds.Width) * share;
        EXPECT_NEAR(m_bounds.Width, 5 * 14, 8);
        EXPECT_NEAR(ink.left, start, 5);
        EXPECT_NEAR(ink.right, start + m_bounds.Width, 5);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 3);
    }
}

TEST_F(Text, OneContextFollowsEachChangeOfFont)
{
    const auto ink = [](GP::EGP& context, const EGPFont& font) {
        context.Clear(kClear);
        context.DrawString(L"Text", kOpaqueBlack, font, GP::Box(0, 0, 60, 20));
        return PixelsOf(*context.GetBackBuffer());
    };
    GP::EGP reused(60, 20);
    // Each font differs from the one before in a single field: size, then style, then face. A
    // context that kept its old font after one of these changes would not match the fresh one.
    for (const EGPFont& font : {EGPFont{.size = 12}, EGPFont{.size = 16}, EGPFont{.size = 16, .style = kBold},
                                EGPFont{.size = 16, .face = L"NanumMyeongjo", .style = kBold}})
    {
        GP::EGP fresh(60, 20);
        EXPECT_EQ(ink(reused, font), ink(fresh, font));
    }
}

TEST_F(Text, NothingIsDrawnWithoutASizeOrWithoutRoom)
{
    const auto hint = m_context.GetGraphics()->GetTextRenderingHint();
    // The margins of 10 and 10 use up the whole width of 20, which leaves no room for text.
    m_context.DrawString(L"text", kRed, m_font, GP::Box(0, 0, 20, 40), {.left = 10, .right = 10});
    m_font.size = 0;
    m_context.DrawString(L"text", kRed, m_font, GP::Box(0, 0, 100, 40));

    EXPECT_EQ(ExtentOf(m_context), Extent{});
    EXPECT_EQ(m_context.GetGraphics()->GetTextRenderingHint(), hint);
    // The font size is still 0 here, so the result comes from the limits passed in: 100 comes back
    // as 105 and 33 unchanged.
    EXPECT_TRUE(MeasureText(m_context, L"text", m_font, 100, 33).Equals({0, 0, 105, 33}));
}

TEST_F(Text, APageIsAsWideAsItsWidestLineAndAsHighAsAllOfThem)
{
    EGPText padded = Block(kRed, 30);
    padded.margins = {1, 2, 3, 4};
    padded.spacing = 5;
    EGPTextLine blocks;
    // Add returns the line, so the height belongs to the line and not to the last run.
    blocks.Add(padded).Add(Block(kBlue, 20)).height = 10;
    EGPTextLine gap;
    gap.height = 7;
    EGPTextPage page;
    page.Add(blocks).Add(gap).Add(EGPTextLine());
    EGPTextPage copy;
    // Copy has to replace the line added just before; if it appended, the page would be 16 pixels
    // higher.
    copy.Add(blocks).Copy(page);

    const RectF size = MeasureTextPage(m_context, copy, m_font, 500);

    EXPECT_EQ(size.Width, (1 + 30 + 3) + 5 + 20);
    // Margins add to the line height of 10. The gap line counts with its set 7, and the empty line
    // without a height counts with the font size, 14.
    EXPECT_EQ(size.Height, (2 + 10 + 4) + 7 + 14);
}

TEST_F(Text, ARunWrapsAtTheWidthUnlessItOrAnEarlierRunForbidsIt)
{
    EGPTextLine line;
    line.AddText("one two three four").AddText("one two three four");
    std::vector<RectF> wrapped;
    std::vector<RectF> unwrapped;

    LayoutTextLine(m_context, line, m_font, 50, &wrapped);
    // Set on the first run only, yet the second, which has the same text, must stop wrapping too.
    // Less than 2 x 14 in height means a single line.
    line.GetHead()->noWrap = true;
    LayoutTextLine(m_context, line, m_font, 50, &unwrapped);

    EXPECT_GT(wrapped.at(0).Height, 2 * 14);
    EXPECT_LT(unwrapped.at(0).Height, 2 * 14);
    EXPECT_LT(unwrapped.at(1).Height, 2 * 14);
}

TEST_F(Text, ALoneRunOfFixedWidthIsPlacedByTheAlignment)
{
    EGPTextLine line;
    line.Add(Block(kRed, 40));
    // With near alignment the block is stretched over the full 100 pixels of the box. Centre and
    // far keep its width of 40: 10 + (100 - 40) / 2 = 40, and 110 - 40 = 70.
    for (const auto& [alignment, box] : {std::pair(StringAlignmentNear, Extent{10, 0, 110, 40}),
                                         std::pair(StringAlignmentCenter, Extent{40, 0, 80, 40}),
                                         std::pair(StringAlignmentFar, Extent{70, 0, 110, 40})})
    {
        // The line sets no alignment of its own here, so the font's applies.
        m_font.hAlign = alignment;
        Draw(line);
        EXPECT_EQ(ExtentOf(m_context), box);
    }
}

TEST_F(Text, RunsFollowEachOtherFromTheAlignedStart)
{
    EGPText tall = Block(kRed, 20);
    tall.margins.top = 10;
    tall.spacing = 10;
    EGPTextLine line;
    line.Add(tall).Add(Block(kBlue, 30)).height = 10;

    line.hAlign = StringAlignmentCenter;
    Draw(line);
    // The runs take 20 + 10 + 30 = 60, so they begin 20 into the box. The x of the bounds counts
    // from the box's left edge, while the extents below count from the context's, hence 30.
    EXPECT_TRUE(m_bounds.Equals({20, 10, 60, 20}));
    EXPECT_EQ(ExtentOf(m_context, kRed), (Extent{30, 10, 50, 30}));
    // The line is 20 high because of the red run's top margin. The blue run is 10 high and sits in
    // its middle, from 15 to 25; the red fill covers its margin as well.
    EXPECT_EQ(ExtentOf(m_context, kBlue), (Extent{60, 15, 90, 25}));

    line.hAlign = line.vAlign = m_font.vAlign = StringAlignmentFar;
    Draw(line);
    EXPECT_EQ(ExtentOf(m_context, kBlue), (Extent{80, 30, 110, 40}));
}

TEST_F(Text, ALineTooLongIsCutAtItsBox)
{
    EGPText picture;
    picture.imageId = IDP_TOAST;
    EGPTextLine line;
    line.Add(Block(kRed, 70)).Add(Block(kBlue, 70)).AddText("beyond").Add(picture).height = 20;
    line.hAlign = StringAlignmentFar;

    Draw(line);

    // A line wider than its box starts at the left edge despite far alignment: red takes 10 to 80,
    // and blue, due to end at 150, is cut at 110.
    EXPECT_EQ(ExtentOf(m_context, kBlue), (Extent{80, 10, 110, 30}));
    EXPECT_EQ(ExtentOf(m_context), (Extent{10, 10, 110, 30}));
}

TEST_F(Text, ACopiedPictureRunOutlivesItsOriginal)
{
    EGPTextLine copy;
    // Lives outside the block, because the original line and its runs are gone by the time the
    // copy is drawn.
    Extent picturePlace;
    {
        EGPText missing;
        missing.imageId = 1;
        EGPText picture;
        picture.imageId = IDP_TOAST;
        picture.recolour = true;
        picture.textColor = kGreen;
        EGPTextLine original;
        Draw(original.Add(missing).Add(picture));
        picturePlace = ExtentOf(m_context, kGreen);
        copy.Copy(original);
    }

    Draw(copy);

    // The run whose image cannot be loaded takes no width, so the line is exactly as wide as the
    // picture.
    EXPECT_EQ(m_bounds.Width, ImageSize(LoadPngResource(IDP_TOAST).get()).cx);
    // Without this, two drawings that painted nothing would compare as equal.
    EXPECT_NE(picturePlace, Extent{});
    EXPECT_EQ(ExtentOf(m_context, kGreen), picturePlace);
}
} // namespace
