#pragma once

#include "mfc/ESkin.h"

// Who set a control's look last. It never falls.
enum class SkinLevel
{
    None,
    Defaults, // the control class
    Skin,
    Code, // or an item that code applied
};

// The look of a skinned window or control. Nothing here repaints.
class CELook
{
public:
    CELook() = default;
    CELook(const CELook&) = delete;
    CELook& operator=(const CELook&) = delete;
    virtual ~CELook() = default;

    // Colours set here win over a skin's, except that SetExtraColor leaves the level alone.
    void SetColor(Skin::Slot slot, ARGB color);
    void SetColors(const Skin::_COLORS& colors); // replaces the whole set, unless `colors` is empty
    void SetBackColors(ARGB normal, ARGB pressed, ARGB hover);
    void SetBackColor(ARGB color) { SetBackColors(color, color, color); }
    void SetTextColors(ARGB normal, ARGB pressed, ARGB hover);
    void SetTextColor(ARGB color) { SetTextColors(color, color, color); }
    void SetBorderColors(ARGB normal, ARGB pressed, ARGB hover);
    void SetBorderColor(ARGB color) { SetBorderColors(color, color, color); }
    void SetExtraColor(ARGB color);
    // An unset disabled colour answers the normal one.
    ARGB GetColor(Skin::Slot slot) { return m_colors.Use(slot); }

    virtual void SetCornerRadii(const EGPCorners& radii); // rounded, even with four zeros
    virtual void SetCornerRadius(int radius);             // rounded when above 0
    virtual void SetPadding(int left, int top, int right, int bottom) { m_padding = {left, top, right, bottom}; }
    void SetExtraRect(const RECT& rect) { m_extraRect = rect; }

    void SetBold(bool bold);
    void SetFontStyle(int style) { m_font.style = style; }
    void SetFontSize(int pixels) { m_font.size = pixels; }
    void SetFontFace(const char* face); // null clears it
    void SetAlign(Gdiplus::StringAlignment horizontal) { m_font.hAlign = horizontal; }
    void SetLineAlign(Gdiplus::StringAlignment vertical) { m_font.vAlign = vertical; }
    void SetAlign(Gdiplus::StringAlignment horizontal, Gdiplus::StringAlignment vertical);
    void SetTrimming(Gdiplus::StringTrimming trimming) { m_font.trimming = trimming; }
    void SetFormatFlags(int flags) { m_font.format = flags; }
    EGPFont& GetFont(EGPFont& out) const { return out.Merge(m_font); }

    // Also drops the cached picture.
    void SetImageRecord(const CSafePtr<EGPImage::_IMAGE>& image);

    virtual void ApplySkinItem(const Skin::_ITEM& item);
    // Only while neither a skin nor code has set the look.
    void LoadSkinColors(const CASkin& skin);
    [[nodiscard]] SkinLevel GetSkinLevel() const { return m_skinLevel; }

protected:
    // After a setter changed a background colour or the extra colour. A skin's colours arrive without it.
    virtual void OnColorsChanged() {}

    // For a control's constructor: its own colours, which a skin will replace.
    void SetDefaultColors(const Skin::_COLORS& colors);

    // The picture of m_image, a BITMAP with magenta transparent; loaded on first use, null when there is none.
    [[nodiscard]] Gdiplus::Bitmap* CachedImage();

    Skin::_COLORS m_colors;
    SkinLevel m_skinLevel = SkinLevel::None;
    CSafePtr<EGPImage::_IMAGE> m_image;
    CSafePtr<Gdiplus::Bitmap> m_imageCache;
    EGPCorners m_radii;
    bool m_rounded = false;
    EGPMargins m_padding;
    RECT m_extraRect{};
    Gdiplus::SmoothingMode m_smoothing = Gdiplus::SmoothingModeHighQuality;
    EGPFont m_font;

private:
    void SetStates(Skin::Slot first, ARGB normal, ARGB pressed, ARGB hover);
};

// A framework class with a look.
template <class T>
class CECtrl : public T, public CELook
{
};
