#include "mfc/ESkinRecipe.h"

void SkinRecipe::ApplyTo(CESkin& skin) const
{
    skin.SetShape(shape.value_or(skin.GetShape()));
    skin.SetRadius(radius.value_or(skin.GetRadius()));
    skin.SetTitleSize(titleSize.value_or(skin.GetTitleSize()));
    skin.SetTitleAlign(titleAlign.value_or(skin.GetTitleAlign()));
    skin.SetShadow(shadow.value_or(skin.HasShadow()));
    if (captionHeight)
        skin.SetCaptionHeight(*captionHeight);
    if (padding)
        skin.SetPadding(*padding);
    for (const auto& [index, color] : colors)
        skin.SetColor(index, color);
    for (const auto& [index, resourceId] : images)
        skin.SetImage(index, resourceId);
    for (const Skin::Item& item : items)
        skin.AddItem(item);
}

void SkinRecipe::RegisterAs(std::string_view className, const CESkin& base) const
{
    CESkinRef skin(ESkin::FindOrRegister(className));
    skin.Copy(base);
    ApplyTo(skin);
}
