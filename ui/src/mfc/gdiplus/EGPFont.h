#pragma once

#include "mfc/SafePtr.h"
#include "mfc/gdiplus/EGPColor.h"
#include "util/EString.h"

#include <memory>
#include <string>
#include <vector>

class CFont;

// How a text is drawn.
struct EGPFont
{
    // Weights that join the Gdiplus::FontStyle bits in `style`.
    static constexpr int kLight = 0x400;
    static constexpr int kMedium = 0x800;
    static constexpr int kSemiBold = 0x1000;
    static constexpr int kExtraBold = 0x2000;

    // Common values of `format`.
    static constexpr int kWrapping =
        Gdiplus::StringFormatFlagsDisplayFormatControl | Gdiplus::StringFormatFlagsNoFitBlackBox;
    static constexpr int kSingleLine = kWrapping | Gdiplus::StringFormatFlagsNoWrap;
    static constexpr int kParagraph =
        kWrapping | Gdiplus::StringFormatFlagsLineLimit | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;

    int size = -1; // em size in pixels; 0 or less is unset
    std::wstring face{};
    int format = kSingleLine; // Gdiplus::StringFormatFlags
    Gdiplus::StringAlignment hAlign = Gdiplus::StringAlignmentNear;
    Gdiplus::StringAlignment vAlign = Gdiplus::StringAlignmentCenter;
    int style = Gdiplus::FontStyleRegular;
    Gdiplus::StringTrimming trimming = Gdiplus::StringTrimmingNone;
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintAntiAlias;

    [[nodiscard]] bool HasFaceAndSize() const { return !face.empty() && size > 0; }

    // Fills what is unset; an unset size brings the font's face with it. A null font changes nothing.
    void FillFromFont(const CFont* font);
    void FillFromFont(HFONT font);

    // Replaces face and size, from the system's icon-title font when the handle cannot be read.
    void SetFromHFONT(HFONT font);

    // Takes everything that `from` has set.
    EGPFont& Merge(const EGPFont& from);
};

// Fonts that an application brings along. They are looked up before the system's.
struct EGPPrivateFonts
{
    std::unique_ptr<Gdiplus::PrivateFontCollection> collection;
    std::vector<HANDLE> memoryFonts; // from AddFontMemResourceEx
};

extern EGPPrivateFonts g_EPrivateFonts;
extern CEString g_EDefaultFontFace;

// Releases the private fonts. Must run before GDI+ shuts down.
void ReleaseEGPFonts();

// 96 divided by the screen's pixels per inch.
[[nodiscard]] float EGPDpiFactor();

// The first family that exists: the private one of that weight, the system's, "맑은 고딕", "굴림". `hint` receives the
// rendering hint that suits it.
[[nodiscard]] CSafePtr<Gdiplus::FontFamily> GetEGPFontFamily(const EGPFont& font, Gdiplus::TextRenderingHint* hint);

// Null without a size or a face.
[[nodiscard]] std::unique_ptr<CFont> CreateEGPGdiFont(int size, int style, const CEString& face);
