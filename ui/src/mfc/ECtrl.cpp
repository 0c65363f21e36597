#include "mfc/ECtrl.h"

#include "util/Encoding.h"

using Skin::_COLORS;
using Skin::_ITEM;
using Skin::Slot;

void CELook::SetColor(Slot slot, ARGB color)
{
    m_colors.Set(slot, color);
    m_skinLevel = SkinLevel::Code;
    if (slot <= Slot::BackDisabled)
        OnColorsChanged();
}

void CELook::SetColors(const _COLORS& colors)
{
    m_skinLevel = SkinLevel::Code;
    if (colors.Mask() != 0)
        m_colors = colors;
    if (colors.Mask() & _COLORS::kBackMask)
        OnColorsChanged();
}

void CELook::SetStates(Slot first, ARGB normal, ARGB pressed, ARGB hover)
{
    auto index = static_cast<int>(first);
    for (const ARGB color : {normal, pressed, hover})
        m_colors.Set(static_cast<Slot>(index++), color);
    m_skinLevel = SkinLevel::Code;
}

void CELook::SetBackColors(ARGB normal, ARGB pressed, ARGB hover)
{
    SetStates(Slot::BackNormal, normal, pressed, hover);
    OnColorsChanged();
}

void CELook::SetTextColors(ARGB normal, ARGB pressed, ARGB hover)
{
    SetStates(Slot::TextNormal, normal, pressed, hover);
}

void CELook::SetBorderColors(ARGB normal, ARGB pressed, ARGB hover)
{
    SetStates(Slot::BorderNormal, normal, pressed, hover);
}

void CELook::SetExtraColor(ARGB color)
{
    m_colors.Set(Slot::ExtraNormal, color);
    OnColorsChanged();
}

void CELook::SetCornerRadii(const EGPCorners& radii)
{
    m_radii = radii;
    m_rounded = true;
}

void CELook::SetCornerRadius(int radius)
{
    m_radii = EGPCorners::All(radius);
    m_rounded = radius > 0;
}

void CELook::SetBold(bool bold)
{
    m_font.style = bold ? m_font.style | Gdiplus::FontStyleBold : m_font.style & ~Gdiplus::FontStyleBold;
}

void CELook::SetFontFace(const char* face)
{
    m_font.face = EToWide(face);
}

void CELook::SetAlign(Gdiplus::StringAlignment horizontal, Gdiplus::StringAlignment vertical)
{
    m_font.hAlign = horizontal;
    m_font.vAlign = vertical;
}

void CELook::SetImageRecord(const CSafePtr<EGPImage::_IMAGE>& image)
{
    m_imageCache.reset();
    m_image = image;
}

void CELook::ApplySkinItem(const _ITEM& item)
{
    const SkinLevel level = item.flags & _ITEM::FromSkin ? SkinLevel::Skin : SkinLevel::Code;
    if (m_skinLevel > level)
        return;

    if (item.flags & _ITEM::HasColors)
        _COLORS::Merge(m_colors, item.colors);
    if (item.flags & _ITEM::HasImage)
    {
        m_imageCache.reset();
        m_image.Assign(item.image);
    }
    if (item.flags & _ITEM::HasRadius)
        SetCornerRadius(item.radius);
    if (item.flags & _ITEM::HasFont)
    {
        if (!item.font.face.empty())
            m_font.face = item.font.face;
        if (item.font.size > 0)
            m_font.size = item.font.size;
        m_font.style = item.font.style;
        SetAlign(item.font.hAlign, item.font.vAlign);
    }
    m_skinLevel = level;
}

void CELook::LoadSkinColors(const CASkin& skin)
{
    if (m_skinLevel >= SkinLevel::Skin)
        return;
    _COLORS::Merge(m_colors, CESkin::ControlColors(skin));
    m_skinLevel = SkinLevel::Skin;
}

void CELook::SetDefaultColors(const _COLORS& colors)
{
    if (m_skinLevel > SkinLevel::Defaults)
        return;
    _COLORS::Merge(m_colors, colors);
    m_skinLevel = SkinLevel::Defaults;
}

Gdiplus::Bitmap* CELook::CachedImage()
{
    if (!m_imageCache && m_image && m_image->resourceId != 0)
    {
        const auto id = static_cast<UINT>(m_image->resourceId);
        m_imageCache = m_image->kind == EGPImage::Kind::Png ? LoadPngResource(id) : LoadBitmapResourceMasked(id);
    }
    return m_imageCache.get();
}
