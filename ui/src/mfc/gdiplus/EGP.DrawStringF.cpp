// Layout and drawing of a line of rich text.

#include "mfc/gdiplus/EGPAlign.h"
#include "mfc/gdiplus/EGPImage.h"
#include "mfc/gdiplus/EGPText.h"
#include "util/Encoding.h"
#include "util/QuarnLog.h"

#include <algorithm>
#include <cmath>

using Gdiplus::RectF;
using Gdiplus::StringAlignment;
using Gdiplus::StringFormatFlagsNoWrap;

namespace
{
constexpr float kFallbackRunHeight = 40960;

// The line's font with what the run sets for itself.
EGPFont FontOfRun(EGPFont font, const EGPText& run)
{
    if (run.size > 0)
        font.size = run.size;
    if (run.style >= 0)
        font.style = run.style;
    if (run.noWrap)
        font.format |= StringFormatFlagsNoWrap;
    return font;
}

// For runs that the line places itself.
EGPFont TopLeftFont(EGPFont font, int format, Gdiplus::StringTrimming trimming)
{
    font.format = format;
    font.hAlign = font.vAlign = Gdiplus::StringAlignmentNear;
    font.trimming = trimming;
    return font;
}

RectF MeasureContent(const GP::EGP& context, const EGPText& run, const EGPFont& font, float maxWidth)
{
    if (run.imageId > 0)
    {
        const SIZE size = ImageSize(run.Image());
        return GP::Box(0, 0, size.cx, size.cy);
    }
    const float outer = run.width > 0 && !run.noWrap ? static_cast<float>(run.width) : std::trunc(maxWidth);
    const float inner = outer - static_cast<float>(run.margins.left + run.margins.right);
    return MeasureText(context, EToWide(run.text), FontOfRun(font, run), inner, kFallbackRunHeight);
}

RectF BoxAround(RectF content, const EGPText& run, int lineHeight)
{
    if (const auto width = static_cast<float>(run.width); width > 0)
        content.Width = run.widthIsMax ? std::min(content.Width, width) : width;
    if (lineHeight > 0)
        content.Height = static_cast<float>(lineHeight);
    content.Width += static_cast<float>(run.margins.left + run.margins.right);
    content.Height += static_cast<float>(run.margins.top + run.margins.bottom);
    return content;
}

void FillBox(GP::EGP& context, ARGB color, const RectF& box)
{
    const Gdiplus::Rect pixels = GP::WholePixels(box);
    context.FillRect(color, pixels.X, pixels.Y, pixels.Width, pixels.Height);
}

// A lone run takes the whole box and leaves the alignment to GDI+, which saves measuring it.
void DrawLoneRun(GP::EGP& context, const EGPText& run, ARGB color, EGPFont font, RectF box, RectF* bounds)
{
    if (font.format & Gdiplus::StringFormatFlagsNoClip)
        font.format &= ~Gdiplus::StringFormatFlagsLineLimit;
    if (const auto width = static_cast<float>(run.width); width > 0)
    {
        font.trimming = Gdiplus::StringTrimmingEllipsisCharacter;
        if (font.hAlign != Gdiplus::StringAlignmentNear)
            box = RectF(box.X + AlignedOffset(font.hAlign, box.Width - width), box.Y, width, box.Height);
    }

    const std::wstring text = EToWide(run.text);
    if (bounds)
        *bounds = MeasureText(context, text, font, box.Width, box.Height);
    if (run.fillColor != 0)
        FillBox(context, run.fillColor, box);
    context.DrawString(text, color, font, box, run.margins);
}

// The width of a run's box in the room that the line has left; `font` learns how the text has to fit into it.
float FitRun(const EGPText& run, float measured, float room, EGPFont& font)
{
    if (room <= 0)
    {
        ELOG_ERROR("GP::EGP::DrawStringF", "%s", "");
        return 0;
    }
    if (run.width > 0)
    {
        font.hAlign = run.hAlign;
        return std::min(run.widthIsMax ? measured : static_cast<float>(run.width), room);
    }
    if (measured >= room)
        return room;
    font.format |= StringFormatFlagsNoWrap;
    font.trimming = Gdiplus::StringTrimmingNone;
    return measured;
}

void DrawImageRun(GP::EGP& context, const EGPText& run, ARGB color, const RectF& box)
{
    const auto tinted = run.recolour ? RecolorBitmap(run.Image(), color) : nullptr;
    context.DrawImage(tinted ? tinted.get() : run.Image(), static_cast<int>(box.X), static_cast<int>(box.Y));
}

void DrawTextRun(GP::EGP& context, const EGPText& run, ARGB color, const EGPFont& font, const RectF& box)
{
    if (const auto radius = static_cast<float>(run.radius); radius > 0)
    {
        if (run.fillColor != 0)
            context.FillRoundRect(run.fillColor, run.fillColor, box.X, box.Y, box.Width, box.Height, radius);
        context.DrawRoundRect(run.borderColor, box.X, box.Y, box.Width, box.Height, radius);
    }
    else
    {
        if (run.fillColor != 0)
            FillBox(context, run.fillColor, box);
        if (run.borderColor != 0)
            context.DrawRect(1, run.borderColor, box.X, box.Y, box.Width, box.Height);
    }
    context.DrawString(EToWide(run.text), color, font, box, run.margins);
}

ARGB ColorOfRun(const EGPText& run, ARGB defaultColor)
{
    return run.textColor != 0 ? run.textColor : defaultColor;
}

// Answers the room that the line takes, relative to the box.
RectF DrawRuns(GP::EGP& context, const EGPTextLine& line, ARGB defaultColor, const EGPFont& font, const RectF& box)
{
    const EGPFont lineFont = TopLeftFont(font, EGPFont::kWrapping, Gdiplus::StringTrimmingEllipsisCharacter);
    std::vector<RectF> rects;
    RectF placed = LayoutTextLine(context, line, lineFont, box.Width, &rects);
    placed.X = AlignedOffset(line.hAlign.value_or(font.hAlign), std::max(box.Width - placed.Width, 0.0F));
    placed.Y = AlignedOffset(font.vAlign, box.Height - placed.Height);

    float x = placed.X;
    auto rect = rects.begin();
    for (const EGPText* run : line)
    {
        EGPFont runFont = FontOfRun(lineFont, *run);
        const float width = FitRun(*run, rect->Width, box.Width - x, runFont);
        const float y = placed.Y + AlignedOffset(line.vAlign, placed.Height - rect->Height);
        const RectF runBox(box.X + x, box.Y + y, width, rect->Height);
        if (width > 0 && run->imageId > 0)
            DrawImageRun(context, *run, ColorOfRun(*run, defaultColor), runBox);
        else if (width > 0)
            DrawTextRun(context, *run, ColorOfRun(*run, defaultColor), runFont, runBox);
        x += width + static_cast<float>(run->spacing);
        ++rect;
    }
    return placed;
}
} // namespace

RectF LayoutTextLine(const GP::EGP& context, const EGPTextLine& line, const EGPFont& font, float maxWidth,
                     std::vector<RectF>* runs)
{
    RectF total;
    std::vector<RectF> rects;
    if (line.IsEmpty())
    {
        total.Height = static_cast<float>(line.height > 0 ? line.height : font.size);
        rects.push_back(total);
    }

    EGPFont working = TopLeftFont(font, 0, Gdiplus::StringTrimmingNone);
    for (const EGPText* run : line)
    {
        // What follows a run that stays on one line stays there too.
        if (run->noWrap)
            working.format |= StringFormatFlagsNoWrap;
        const RectF& rect =
            rects.emplace_back(BoxAround(MeasureContent(context, *run, working, maxWidth), *run, line.height));
        total.Width += rect.Width + static_cast<float>(run->spacing);
        total.Height = std::max(total.Height, rect.Height);
    }

    if (runs)
        *runs = std::move(rects);
    return total;
}

RectF MeasureTextPage(const GP::EGP& context, const EGPTextPage& page, const EGPFont& font, float maxWidth)
{
    RectF total;
    for (const EGPTextLine* line : page)
    {
        const RectF layout = LayoutTextLine(context, *line, font, maxWidth);
        total.Width = std::max(total.Width, layout.Width);
        total.Height += layout.Height;
    }
    return total;
}

void GP::EGP::DrawStringF(const EGPTextLine& line, ARGB defaultColor, EGPFont& font, const RectF& box, RectF* bounds)
{
    if (font.face.empty())
        font.face = EToWide(g_EDefaultFontFace);

    if (line.GetCount() == 1)
    {
        const EGPText& run = *line.GetHead();
        EGPFont runFont = FontOfRun(font, run);
        runFont.hAlign = line.hAlign.value_or(font.hAlign);
        DrawLoneRun(*this, run, ColorOfRun(run, defaultColor), std::move(runFont), box, bounds);
        return;
    }

    const RectF taken =
        line.IsEmpty() ? LayoutTextLine(*this, line, font, box.Width) : DrawRuns(*this, line, defaultColor, font, box);
    if (bounds)
        *bounds = taken;
}
