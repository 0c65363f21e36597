#pragma once

#include "mfc/ESkin.h"

#include <utility>
#include <vector>

// A skin written down as data: what differs from the skin that it is applied to.
struct SkinRecipe
{
    std::optional<SkinShape> shape{};
    std::vector<std::pair<SkinColor, ARGB>> colors{};
    std::optional<int> radius{};
    std::optional<int> captionHeight{};
    std::optional<int> titleSize{};
    std::optional<Gdiplus::StringAlignment> titleAlign{};
    std::optional<EGPMargins> padding{};
    std::optional<bool> shadow{};
    std::vector<std::pair<SkinImage, int>> images{};
    std::vector<Skin::Item> items{};

    void ApplyTo(CESkin& skin) const;
    // Makes the skin of that class name a copy of `base` with this recipe applied.
    void RegisterAs(std::string_view className, const CESkin& base) const;
};
