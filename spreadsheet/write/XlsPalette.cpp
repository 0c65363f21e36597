#include "write/XlsPalette.h"

namespace QE
{
namespace
{
constexpr size_t kFirstIndex = 8; // the numbers below are fixed colours

constexpr std::array<Colour, XlsPalette::kSize> kStandardColours = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000080, 0x008000,
    0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080, 0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC,
    0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC, 0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080,
    0x808000, 0xFF0000, 0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696, 0x663300, 0x669933,
    0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333,
};
} // namespace

XlsPalette::XlsPalette() : m_colours(kStandardColours) {}

uint16_t XlsPalette::IndexOf(Colour colour)
{
    size_t slot = std::ranges::find(m_colours, colour) - m_colours.begin();
    if (slot == kSize)
    {
        Require(!m_used.all(), "too many colours");
        do
            --slot;
        while (m_used[slot]);
        m_colours[slot] = colour;
    }
    m_used.set(slot);
    return static_cast<uint16_t>(kFirstIndex + slot);
}
} // namespace QE
