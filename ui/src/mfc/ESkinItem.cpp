#include "mfc/ESkinItem.h"

namespace Skin
{
Item::Item(int id, std::string_view className)
{
    m_item.id = id;
    m_item.className = className;
}

Item& Item::Colors(const _COLORS& colors)
{
    m_item.flags |= _ITEM::HasColors;
    _COLORS::Merge(m_item.colors, colors);
    return *this;
}

Item& Item::Image(const EGPImage::_IMAGE& image)
{
    m_item.flags |= _ITEM::HasImage;
    m_item.image.emplace(image);
    return *this;
}

Item& Item::Radius(int radius)
{
    m_item.flags |= _ITEM::HasRadius;
    m_item.radius = radius;
    return *this;
}

Item& Item::Font(int size, int style)
{
    m_item.flags |= _ITEM::HasFont;
    m_item.font.size = size;
    m_item.font.style = style;
    return *this;
}

Item& Item::Align(Gdiplus::StringAlignment horizontal, Gdiplus::StringAlignment vertical)
{
    m_item.flags |= _ITEM::HasFont;
    m_item.font.hAlign = horizontal;
    m_item.font.vAlign = vertical;
    return *this;
}
} // namespace Skin
