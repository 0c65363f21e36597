// Measuring and drawing of one text in one font.

#include "mfc/gdiplus/EGPPixels.h"
#include "mfc/gdiplus/EGPText.h"

namespace
{
constexpr int kGdiplusStyles = Gdiplus::FontStyleBoldItalic | Gdiplus::FontStyleUnderline | Gdiplus::FontStyleStrikeout;
constexpr float kTabStop = 10;
constexpr float kMeasuringHeight = 10240;
constexpr float kFallbackExtraWidth = 5;

// Sets a rendering hint for its scope.
class HintScope
{
public:
    HintScope(Gdiplus::Graphics& graphics, Gdiplus::TextRenderingHint hint)
        : m_graphics(graphics), m_saved(graphics.GetTextRenderingHint())
    {
        graphics.SetTextRenderingHint(hint);
    }
    HintScope(const HintScope&) = delete;
    HintScope& operator=(const HintScope&) = delete;
    ~HintScope() { m_graphics.SetTextRenderingHint(m_saved); }

private:
    Gdiplus::Graphics& m_graphics;
    Gdiplus::TextRenderingHint m_saved;
};
} // namespace

const GP::ResolvedFont* GP::EGP::Resolve(const EGPFont& font) const
{
    if (!m_graphics || font.size <= 0)
        return nullptr;
    ResolvedFont& last = m_lastFont;
    if (last.size != font.size || last.style != font.style || last.face != font.face)
    {
        last = {.face = font.face, .size = font.size, .style = font.style};
        if (const auto family = GetEGPFontFamily(font, &last.hint))
        {
            last.font = std::make_unique<Gdiplus::Font>(family.get(), static_cast<float>(font.size),
                                                        font.style & kGdiplusStyles, Gdiplus::UnitPixel);
        }
    }
    return last.font ? &last : nullptr;
}

void GP::EGP::DrawString(std::wstring_view text, ARGB color, const EGPFont& font, const Gdiplus::RectF& box,
                         const EGPMargins& margins)
{
    const Gdiplus::RectF inner(box.X + static_cast<float>(margins.left), box.Y + static_cast<float>(margins.top),
                               box.Width - static_cast<float>(margins.left + margins.right),
                               box.Height - static_cast<float>(margins.top + margins.bottom));
    // To GDI+ a box without width or height is unbounded, and the text would run over its neighbours.
    if (text.empty() || inner.Width <= 0 || inner.Height <= 0)
        return;
    const ResolvedFont* resolved = Resolve(font);
    const bool clipped = (font.format & Gdiplus::StringFormatFlagsNoClip) == 0;
    if (!resolved || (clipped && VisiblePart(WholePixels(inner)).IsEmptyArea()))
        return;

    Gdiplus::StringFormat format(font.format | Gdiplus::StringFormatFlagsNoFontFallback, LANG_KOREAN);
    format.SetAlignment(font.hAlign);
    format.SetLineAlignment(font.vAlign);
    format.SetTrimming(font.trimming);
    const Gdiplus::SolidBrush brush(color);
    const CrispScope crisp(*m_graphics);
    const HintScope hint(*m_graphics, resolved->hint);
    m_graphics->DrawString(text.data(), static_cast<int>(text.size()), resolved->font.get(), inner, &format, &brush);
}

Gdiplus::RectF MeasureText(const GP::EGP& context, std::wstring_view text, const EGPFont& font, float maxWidth,
                           float fallbackHeight)
{
    const GP::ResolvedFont* resolved = context.Resolve(font);
    if (!resolved)
        return {0, 0, maxWidth + kFallbackExtraWidth, fallbackHeight};

    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                                     Gdiplus::StringFormatFlagsNoFontFallback |
                                     (font.format & Gdiplus::StringFormatFlagsNoWrap),
                                 LANG_KOREAN);
    format.SetTrimming(Gdiplus::StringTrimmingNone);
    const float tabStop = kTabStop * EGPDpiFactor();
    format.SetTabStops(0, 1, &tabStop);

    const HintScope hint(*context.GetGraphics(), resolved->hint);
    Gdiplus::RectF bounds;
    context.GetGraphics()->MeasureString(text.data(), static_cast<int>(text.size()), resolved->font.get(),
                                         {0, 0, maxWidth, kMeasuringHeight}, &format, &bounds);
    return bounds;
}
