// Measuring and drawing of one text in one font.

#include "mfc/gdiplus/EGPPixels.h"
#include "mfc/gdiplus/EGPText.h"

namespace
{
constexpr int kGdiplusStyles = Gdiplus::FontStyleBoldItalic | Gdiplus::FontStyleUnderline | Gdiplus::FontStyleStrikeout;
constexpr float kTabStop = 10;
constexpr float kMeasuringHeight = 10240;
constexpr float kFallbackExtraWidth = 5;

// The GDI+ font of a description, with its rendering hint set on the surface for as long as the object lives.
class SelectedFont
{
public:
    SelectedFont(Gdiplus::Graphics* graphics, const EGPFont& font) : m_graphics(graphics)
    {
        Gdiplus::TextRenderingHint hint = font.hint;
        m_family = graphics && font.size > 0 ? GetEGPFontFamily(font, &hint) : nullptr;
        if (!m_family)
            return;
        m_font.emplace(m_family.get(), static_cast<float>(font.size), font.style & kGdiplusStyles, Gdiplus::UnitPixel);
        m_savedHint = graphics->GetTextRenderingHint();
        graphics->SetTextRenderingHint(hint);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    ~SelectedFont()
    {
        if (m_font)
            m_graphics->SetTextRenderingHint(m_savedHint);
    }

    // Null when there is nothing to draw on or with.
    [[nodiscard]] const Gdiplus::Font* Get() const { return m_font ? &*m_font : nullptr; }

private:
    Gdiplus::Graphics* m_graphics;
    CSafePtr<Gdiplus::FontFamily> m_family;
    std::optional<Gdiplus::Font> m_font;
    Gdiplus::TextRenderingHint m_savedHint = Gdiplus::TextRenderingHintSystemDefault;
};
} // namespace

void GP::EGP::DrawString(std::wstring_view text, ARGB color, const EGPFont& font, const Gdiplus::RectF& box,
                         const EGPMargins& margins)
{
    const Gdiplus::RectF inner(box.X + static_cast<float>(margins.left), box.Y + static_cast<float>(margins.top),
                               box.Width - static_cast<float>(margins.left + margins.right),
                               box.Height - static_cast<float>(margins.top + margins.bottom));
    // To GDI+ a box without width or height is unbounded, and the text would run over its neighbours.
    if (text.empty() || inner.Width <= 0 || inner.Height <= 0)
        return;
    const SelectedFont selected(m_graphics.get(), font);
    if (!selected.Get())
        return;

    Gdiplus::StringFormat format(font.format | Gdiplus::StringFormatFlagsNoFontFallback, LANG_KOREAN);
    format.SetAlignment(font.hAlign);
    format.SetLineAlignment(font.vAlign);
    format.SetTrimming(font.trimming);
    const Gdiplus::SolidBrush brush(color);
    const CrispScope crisp(*m_graphics);
    m_graphics->DrawString(text.data(), static_cast<int>(text.size()), selected.Get(), inner, &format, &brush);
}

Gdiplus::RectF MeasureText(const GP::EGP& context, std::wstring_view text, const EGPFont& font, float maxWidth,
                           float fallbackHeight)
{
    const SelectedFont selected(context.GetGraphics(), font);
    if (!selected.Get())
        return {0, 0, maxWidth + kFallbackExtraWidth, fallbackHeight};

    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                                     Gdiplus::StringFormatFlagsNoFontFallback |
                                     (font.format & Gdiplus::StringFormatFlagsNoWrap),
                                 LANG_KOREAN);
    format.SetTrimming(Gdiplus::StringTrimmingNone);
    const float tabStop = kTabStop * EGPDpiFactor();
    format.SetTabStops(0, 1, &tabStop);

    Gdiplus::RectF bounds;
    context.GetGraphics()->MeasureString(text.data(), static_cast<int>(text.size()), selected.Get(),
                                         {0, 0, maxWidth, kMeasuringHeight}, &format, &bounds);
    return bounds;
}
