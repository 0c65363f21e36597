#pragma once

// Rich text: a page is a list of lines, a line a row of runs, a run a styled text or a small picture.

#include "mfc/gdiplus/EGP.h"
#include "util/EList.h"
#include "util/EString.h"

#include <optional>
#include <string_view>
#include <vector>

struct EGPText
{
    EGPText() = default;
    explicit EGPText(const char* runText) : text(runText) {}

    ARGB textColor = 0;   // 0: the drawer's default colour
    ARGB fillColor = 0;   // 0: none
    ARGB borderColor = 0; // 0: none
    CEString text;
    int spacing = 0; // after the run
    EGPMargins margins;
    int size = 0;                                                   // 0 or less: the font's
    int style = -1;                                                 // negative: the font's
    Gdiplus::StringAlignment hAlign = Gdiplus::StringAlignmentNear; // inside a fixed width
    int width = -1;                                                 // 0 or less: measured
    int imageId = 0;         // above 0: the run is this "PNG" resource instead of text
    int radius = 0;          // of fill and border
    bool widthIsMax = false; // `width` only bounds the measured width
    bool recolour = false;   // the picture is drawn in the text colour
    bool noWrap = false;

    // The picture of imageId, loaded on first use; null when it is missing.
    [[nodiscard]] Gdiplus::Bitmap* Image() const;

private:
    // A copy of a run starts without the picture and loads its own.
    struct ImageCache
    {
        ImageCache() = default;
        ImageCache(const ImageCache&) {}
        ImageCache& operator=(const ImageCache&)
        {
            bitmap.reset();
            return *this;
        }
        CSafePtr<Gdiplus::Bitmap> bitmap;
    };
    mutable ImageCache m_image;
};

class EGPTextLine : public CEList<EGPText, EGPText*>
{
public:
    EGPTextLine() = default;
    explicit EGPTextLine(const char* text) { AddText(text); }

    EGPTextLine& AddText(const char* text);
    EGPTextLine& Add(const EGPText& run);
    // Replaces the runs; height and alignments stay.
    void Copy(const EGPTextLine& from);
    [[nodiscard]] std::unique_ptr<EGPTextLine> Clone() const;
    // The texts of all runs, joined.
    [[nodiscard]] CEString GetText() const;

    int height = -1;                                // above 0: the height of every run, and of an empty line
    std::optional<Gdiplus::StringAlignment> hAlign; // of the line in its box; unset: the font's
    Gdiplus::StringAlignment vAlign = Gdiplus::StringAlignmentCenter; // of each run in the line
};

class EGPTextPage : public CEList<EGPTextLine, EGPTextLine*>
{
public:
    // Appends a clone of the line.
    EGPTextPage& Add(const EGPTextLine& line);
    void Copy(const EGPTextPage& from);
};

// A maxWidth of 0 is unbounded. Without a context or a font the answer is (0, 0, maxWidth + 5, fallbackHeight).
[[nodiscard]] Gdiplus::RectF MeasureText(const GP::EGP& context, std::wstring_view text, const EGPFont& font,
                                         float maxWidth, float fallbackHeight);

// The room of the whole line; `runs` receives that of each run.
Gdiplus::RectF LayoutTextLine(const GP::EGP& context, const EGPTextLine& line, const EGPFont& font, float maxWidth,
                              std::vector<Gdiplus::RectF>* runs = nullptr);

[[nodiscard]] Gdiplus::RectF MeasureTextPage(const GP::EGP& context, const EGPTextPage& page, const EGPFont& font,
                                             float maxWidth);
