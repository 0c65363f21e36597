/*
 * Converts font descriptions between GDI handles, EGPFont and the GDI+ families or GDI fonts used
 * for drawing. Both creating functions take their weights from kWeights, which pairs a style bit
 * with a GDI weight and a face name suffix. GetEGPFontFamily searches the shared g_EPrivateFonts
 * before the installed fonts, and ReleaseEGPFonts empties that state.
 */
#include "mfc/gdiplus/EGPFont.h"

#include "GdiObject.h"
#include "util/Encoding.h"

#include <algorithm>
#include <array>

EGPPrivateFonts g_EPrivateFonts;
CEString g_EDefaultFontFace;

namespace
{
struct Weight
{
    int styleBit;
    int gdiWeight;
    const char* faceSuffix;
};

// The first match wins.
constexpr std::array kWeights{
    Weight{EGPFont::kLight, FW_LIGHT, " Light"},
    Weight{EGPFont::kMedium, FW_MEDIUM, " Medium"},
    Weight{EGPFont::kSemiBold, FW_SEMIBOLD, " SemiBold"},
    Weight{Gdiplus::FontStyleBold, FW_BOLD, ""},
    Weight{EGPFont::kExtraBold, FW_EXTRABOLD, " ExtraBold"},
};

Weight WeightOf(int style)
{
    const auto found =
        std::ranges::find_if(kWeights, [style](const Weight& weight) { return style & weight.styleBit; });
    // A style without a weight bit is normal weight and adds nothing to the face name.
    return found != kWeights.end() ? *found : Weight{0, FW_NORMAL, ""};
}

bool IsClearType(const LOGFONTW& font)
{
    return font.lfQuality == CLEARTYPE_QUALITY || font.lfQuality == CLEARTYPE_NATURAL_QUALITY;
}

CSafePtr<Gdiplus::FontFamily> FindFamily(const wchar_t* name, const Gdiplus::FontCollection* collection = nullptr)
{
    CSafePtr<Gdiplus::FontFamily> family(*name ? new Gdiplus::FontFamily(name, collection) : nullptr);
    // The constructor reports an unknown family through its status, so this turns such an object
    // into null and callers need a single test.
    if (family && family->GetLastStatus() != Gdiplus::Ok)
        family.reset();
    return family;
}
} // namespace

void EGPFont::FillFromFont(const CFont* font)
{
    if (font)
        FillFromFont(static_cast<HFONT>(font->GetSafeHandle()));
}

void EGPFont::FillFromFont(HFONT font)
{
    LOGFONTW description{};
    if (!font || !::GetObjectW(font, sizeof description, &description))
        return;

    if (IsClearType(description))
        hint = Gdiplus::TextRenderingHintClearTypeGridFit;
    // This test comes before the size is filled in, so it sees the size the description came with.
    if (!HasFaceAndSize())
        face = description.lfFaceName;
    // A negative lfHeight is the character height, so -12 gives 12. A positive one is a cell
    // height that includes leading, and is marked as -1 instead.
    if (size <= 0)
        size = description.lfHeight <= 0 ? -description.lfHeight : -1;
}

void EGPFont::SetFromHFONT(HFONT font)
{
    LOGFONTW description{};
    const bool readable = font && ::GetObjectW(font, sizeof description, &description);
    // Without a readable font the system's icon title font stands in. Unlike FillFromFont, this
    // replaces face and size even when they were set.
    if (!readable)
        ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof description, &description, 0);

    if (!readable || IsClearType(description))
        hint = Gdiplus::TextRenderingHintClearTypeGridFit;
    face = description.lfFaceName;
    size = -description.lfHeight;
}

EGPFont& EGPFont::Merge(const EGPFont& from)
{
    if (!from.face.empty())
        face = from.face;
    if (from.size > 0)
        size = from.size;
    format = from.format;
    hAlign = from.hAlign;
    vAlign = from.vAlign;
    style = from.style;
    trimming = from.trimming;
    // Face and size survive when `from` leaves them unset, while the other fields are overwritten.
    // For the hint the higher enum value wins, so ClearType is kept once either side asks for it.
    hint = std::max(hint, from.hint);
    return *this;
}

void ReleaseEGPFonts()
{
    for (const HANDLE font : g_EPrivateFonts.memoryFonts)
        ::RemoveFontMemResourceEx(font);
    g_EPrivateFonts = {};
}

float EGPDpiFactor()
{
    // Computed on the first call and kept for the life of the process. At 144 dpi the factor is 96
    // / 144, about 0.67.
    static const float factor = [] {
        const UniqueDC screen(::CreateCompatibleDC(nullptr));
        const int dpi = screen ? ::GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
        return dpi > 0 ? float{USER_DEFAULT_SCREEN_DPI} / static_cast<float>(dpi) : 1.0F;
    }();
    return factor;
}

CSafePtr<Gdiplus::FontFamily> GetEGPFontFamily(const EGPFont& font, Gdiplus::TextRenderingHint* hint)
{
    // The hint is written when a family is found; on failure the caller's value stays untouched.
    const auto answer = [hint](CSafePtr<Gdiplus::FontFamily> family, Gdiplus::TextRenderingHint suited) {
        if (hint)
            *hint = suited;
        return family;
    };

    if (const auto* collection = g_EPrivateFonts.collection.get())
    {
        // Bold is a style of the plain family, whereas other weights are families of their own,
        // such as the face plus " Medium". Bold is tested first because WeightOf would prefer a
        // light, medium or semibold bit set beside it.
        const char* suffix = font.style & Gdiplus::FontStyleBold ? "" : WeightOf(font.style).faceSuffix;
        if (auto family = FindFamily((font.face + EToWide(suffix)).c_str(), collection))
            return answer(std::move(family), Gdiplus::TextRenderingHintAntiAlias);
    }
    // Where Windows speaks another language, GDI+ may know the Korean faces by their English names only.
    for (const wchar_t* face : {font.face.c_str(), L"맑은 고딕", L"Malgun Gothic", L"굴림", L"Gulim"})
    {
        if (auto family = FindFamily(face))
            return answer(std::move(family), Gdiplus::TextRenderingHintClearTypeGridFit);
    }
    return {};
}

std::unique_ptr<CFont> CreateEGPGdiFont(int size, int style, const CEString& face)
{
    if (size < 1 || face.IsEmpty())
        return nullptr;

    // The weight goes into both lfWeight and the face name, and the combined name is cut to fit
    // LF_FACESIZE.
    const Weight weight = WeightOf(style);
    LOGFONT description{};
    description.lfHeight = -size;
    description.lfWeight = weight.gdiWeight;
    description.lfCharSet = HANGUL_CHARSET;
    description.lfPitchAndFamily = FF_SWISS;
    ::lstrcpyn(description.lfFaceName, (face + weight.faceSuffix).c_str(), LF_FACESIZE);

    auto font = std::make_unique<CFont>();
    return font->CreateFontIndirect(&description) ? std::move(font) : nullptr;
}
