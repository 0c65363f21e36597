#pragma once

#include "mfc/gdiplus/EGPColor.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Skin
{
// The colours of a control: four groups of four states. "Pressed" is also "checked".
enum class Slot
{
    BackNormal,
    BackPressed,
    BackHover,
    BackDisabled,
    TextNormal,
    TextPressed,
    TextHover,
    TextDisabled,
    BorderNormal,
    BorderPressed,
    BorderHover,
    BorderDisabled,
    ExtraNormal, // what shows outside rounded corners
    ExtraPressed,
    ExtraHover,
    ExtraDisabled,
};

// A set of colours, each of which is present or not. An absent colour reads as 0.
class _COLORS
{
public:
    static constexpr std::size_t kSlots = 16;
    static constexpr std::uint32_t kBackMask = 0x000F;
    static constexpr std::uint32_t kTextMask = 0x00F0;
    static constexpr std::uint32_t kBorderMask = 0x0F00;
    static constexpr std::uint32_t kExtraMask = 0xF000;

    // The four states of the group that starts at `first`.
    [[nodiscard]] static constexpr _COLORS Group(Slot first, const std::array<ARGB, 4>& states)
    {
        _COLORS set;
        for (std::size_t state = 0; state < states.size(); ++state)
            set.Set(static_cast<Slot>(Index(first) + state), states[state]);
        return set;
    }

    // Every colour present in `from` replaces that of `into`.
    static constexpr void Merge(_COLORS& into, const _COLORS& from)
    {
        for (std::size_t index = 0; index < kSlots; ++index)
        {
            if (const auto slot = static_cast<Slot>(index); from.Has(slot))
                into.Set(slot, from[slot]);
        }
    }

    [[nodiscard]] static constexpr _COLORS Combine(_COLORS a, const _COLORS& b)
    {
        Merge(a, b);
        return a;
    }

    [[nodiscard]] constexpr std::uint32_t Mask() const { return m_mask; }
    [[nodiscard]] constexpr bool Has(Slot slot) const { return (m_mask >> Index(slot) & 1) != 0; }
    [[nodiscard]] constexpr ARGB operator[](Slot slot) const { return m_colors[Index(slot)]; }

    constexpr void Set(Slot slot, ARGB color)
    {
        m_colors[Index(slot)] = color;
        m_mask |= 1U << Index(slot);
    }

    // The colour to draw with, which is marked present. A disabled colour that is 0 falls back to the normal one.
    constexpr ARGB Use(Slot slot)
    {
        const std::size_t index = Index(slot);
        m_mask |= 1U << index;
        const bool disabled = index % 4 == Index(Slot::BackDisabled);
        return m_colors[disabled && m_colors[index] == 0 ? index / 4 * 4 : index];
    }

    bool operator==(const _COLORS&) const = default;

private:
    static constexpr std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }

    std::uint32_t m_mask = 0;
    std::array<ARGB, kSlots> m_colors{};
};

constexpr _COLORS operator|(const _COLORS& a, const _COLORS& b)
{
    return _COLORS::Combine(a, b);
}

constexpr _COLORS BackColors(ARGB normal, ARGB pressed, ARGB hover, ARGB disabled)
{
    return _COLORS::Group(Slot::BackNormal, {normal, pressed, hover, disabled});
}

constexpr _COLORS TextColors(ARGB normal, ARGB pressed, ARGB hover, ARGB disabled)
{
    return _COLORS::Group(Slot::TextNormal, {normal, pressed, hover, disabled});
}

constexpr _COLORS BorderColors(ARGB normal, ARGB pressed, ARGB hover, ARGB disabled)
{
    return _COLORS::Group(Slot::BorderNormal, {normal, pressed, hover, disabled});
}

// One colour in all four states.
constexpr _COLORS BackColors(ARGB all)
{
    return BackColors(all, all, all, all);
}

constexpr _COLORS TextColors(ARGB all)
{
    return TextColors(all, all, all, all);
}

constexpr _COLORS BorderColors(ARGB all)
{
    return BorderColors(all, all, all, all);
}

constexpr _COLORS ExtraColors()
{
    return _COLORS::Group(Slot::ExtraNormal, {kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite});
}

constexpr _COLORS BlueButtonColors()
{
    return BackColors(0xFF6461FA, 0xFF393A90, 0xFF393A90, 0xFF6461FA) | TextColors(kOpaqueWhite) |
           BorderColors(0xFF6261F8, 0xFF393A90, 0xFF393A90, 0xFF6261F8) | ExtraColors();
}

constexpr _COLORS DarkButtonColors()
{
    return BackColors(0xFF303030, 0xFF605DF7, 0xFF605DF7, 0xFF303030) | TextColors(kOpaqueWhite) |
           BorderColors(0xFF303030, 0xFF605DF7, 0xFF605DF7, 0xFF303030);
}

constexpr _COLORS PlainButtonColors()
{
    return BackColors(kOpaqueWhite, 0xFFCCCCCC, 0xFFF2F2F2, 0xFFF2F2F2) |
           TextColors(0xFF555555, 0xFF555555, 0xFF555555, 0xFFCCCCCC) |
           BorderColors(0xFFCCCCCC, 0xFFCCCCCC, 0xFFCCCCCC, 0xFFF2F2F2);
}

constexpr _COLORS EditColors()
{
    return BackColors(kOpaqueWhite, 0xFFE2EAF4, 0xFFE2EAF4, kOpaqueWhite) | TextColors(kOpaqueBlack) |
           BorderColors(0xFF7A7A7A);
}

constexpr _COLORS HintEditColors()
{
    return BackColors(kOpaqueWhite, 0xFFFEEDED, 0xFFFEEDED, kOpaqueWhite) | TextColors(0xFF434343) |
           BorderColors(0xFF7A7A7A);
}

// The look of a button that nobody has skinned. Its disabled colours are absent.
constexpr _COLORS DefaultControlColors()
{
    _COLORS set;
    set.Set(Slot::BackNormal, 0xFFF6F6F6);
    set.Set(Slot::BackPressed, 0xFF007FFF);
    set.Set(Slot::BackHover, 0xFFEDEDED);
    set.Set(Slot::TextNormal, kOpaqueBlack);
    set.Set(Slot::TextPressed, kOpaqueWhite);
    set.Set(Slot::TextHover, kOpaqueBlack);
    set.Set(Slot::BorderNormal, 0xFFA0A0A0);
    set.Set(Slot::BorderPressed, 0xFF003EFF);
    set.Set(Slot::BorderHover, 0xFFCCCCCC);
    return set;
}
} // namespace Skin
