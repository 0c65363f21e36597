#pragma once

#include "mfc/ESkinColors.h"
#include "mfc/gdiplus/EGPFont.h"
#include "mfc/gdiplus/EGPImage.h"

#include <string>
#include <string_view>

namespace Skin
{
// The look of the control with one id, or of all controls of one class.
struct _ITEM
{
    enum Flag : unsigned
    {
        HasColors = 0x1,
        HasImage = 0x2,
        HasRadius = 0x4,
        HasFont = 0x8,     // face and size when set; style and both alignments always
        FromSkin = 0x1000, // yields to colours that code has set
    };

    unsigned flags = 0;
    int id = 0; // 0: matched by class name
    std::string className;
    _COLORS colors;
    CSafePtr<EGPImage::_IMAGE> image;
    int radius = 0;
    EGPFont font;
};

// Builds an item and keeps its flags right:
//
//     skin.AddItem(Skin::Item(IDOK).Colors(Skin::BlueButtonColors()).Radius(8));
class Item
{
public:
    explicit Item(int id = 0, std::string_view className = {});
    explicit Item(std::string_view className) : Item(0, className) {}

    Item& Colors(const _COLORS& colors); // merged into those given so far
    Item& Image(const EGPImage::_IMAGE& image);
    Item& Radius(int radius);
    Item& Font(int size, int style = Gdiplus::FontStyleRegular); // a size of 0 keeps the control's
    Item& Align(Gdiplus::StringAlignment horizontal,
                Gdiplus::StringAlignment vertical = Gdiplus::StringAlignmentCenter);

    [[nodiscard]] const _ITEM& Get() const { return m_item; }

private:
    _ITEM m_item;
};
} // namespace Skin
