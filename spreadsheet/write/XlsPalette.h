#pragma once

#include "write/Draft.h"

#include <array>
#include <bitset>

namespace QE
{
// An .xls cell can only have one of its workbook's 56 colours. Ours start as Excel's, and a colour that is not among
// them takes the place of one that no cell uses.
class XlsPalette
{
public:
    static constexpr size_t kSize = 56;

    XlsPalette();

    // The number by which a style names the colour.
    uint16_t IndexOf(Colour colour);

    [[nodiscard]] const std::array<Colour, kSize>& Colours() const { return m_colours; }

private:
    std::array<Colour, kSize> m_colours;
    std::bitset<kSize> m_used;
};
} // namespace QE
