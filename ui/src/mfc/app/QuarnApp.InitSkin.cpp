// The library's default skins.

#include "mfc/app/QuarnApp.h"
#include "mfc/ESkin.h"

namespace
{
using Gdiplus::StringAlignmentNear;
using Skin::BackColors;
using Skin::BorderColors;
using Skin::Item;
using Skin::TextColors;

constexpr int kTextId = 0x401;
constexpr int kToastCloseId = 0x402;
constexpr int kMessageDetailId = 0x404;

constexpr int kCaptionHeight = 32;
constexpr int kFontSize = 13;
constexpr ARGB kInk = 0xFF202020;
constexpr ARGB kAccent = 0xFF0584FE;
constexpr ARGB kLightGrey = 0xFFF2F2F2;

constexpr Skin::_COLORS kButtonColors = BackColors(kOpaqueWhite, 0xFFCCCCCC, kLightGrey, kLightGrey) |
                                        TextColors(0xFF555555, 0xFF555555, 0xFF555555, 0xFFCCCCCC) |
                                        BorderColors(0xFFCCCCCC, 0xFFCCCCCC, 0xFFCCCCCC, kLightGrey);
constexpr Skin::_COLORS kEditColors = BackColors(kOpaqueWhite, 0xFFE2EAF4, 0xFFE2EAF4, kOpaqueWhite) |
                                      TextColors(kOpaqueBlack) |
                                      BorderColors(0xFF7A7A7A, kOpaqueBlack, kOpaqueBlack, 0xFF7A7A7A);
constexpr Skin::_COLORS kHintEditColors =
    BackColors(kOpaqueWhite, 0xFFFEEDED, 0xFFFEEDED, kOpaqueWhite) | TextColors(0xFF434343) | BorderColors(0xFF7A7A7A);

void EditApplicationSkin(CESkin& skin)
{
    skin.SetColor(SkinColor::Window, kOpaqueWhite);
    skin.SetColor(SkinColor::Frame, 0xFFC9C9C9);
    skin.SetColor(SkinColor::BackNormal, kOpaqueWhite);
    skin.SetColor(SkinColor::BorderNormal, 0xFFC9C9C9);
    skin.SetColor(SkinColor::TextNormal, kInk);
    skin.SetRadius(0);
    skin.SetTitleSize(kFontSize);
    skin.AddItem(Item("CEButton").Colors(kButtonColors).Radius(6));
    skin.AddItem(Item("CEEdit").Colors(kEditColors));
    skin.AddItem(Item("CEHintEdit").Colors(kHintEditColors));
}

void EditMessageBoxSkin(CESkin& skin)
{
    skin.SetShape(SkinShape::RoundTop);
    skin.SetPadding({5, 5, 5, 5});
    skin.SetCaptionHeight(kCaptionHeight);
    skin.AddItem(
        Item(kTextId).Colors(BackColors(kOpaqueWhite) | TextColors(kInk)).Font(kFontSize).Align(StringAlignmentNear));
    skin.AddItem(Item(kMessageDetailId)
                     .Colors(BackColors(kOpaqueWhite) | TextColors(kOpaqueBlack) | BorderColors(0xFFEDEDED))
                     .Radius(4)
                     .Font(0)
                     .Align(StringAlignmentNear, StringAlignmentNear));
}

void EditProgressBoxSkin(CESkin& skin)
{
    skin.SetShape(SkinShape::RoundTop);
    skin.SetCaptionHeight(0);
    skin.SetColor(SkinColor::BackNormal, kLightGrey);
    skin.SetColor(SkinColor::BackPressed, kAccent);
    skin.SetColor(SkinColor::BorderNormal, kLightGrey);
    skin.AddItem(Item(kTextId).Colors(BackColors(kOpaqueWhite) | TextColors(kInk)));
}

void EditToastSkin(CESkin& skin)
{
    skin.SetCaptionHeight(0);
    skin.SetColor(SkinColor::Window, 0xFFFC3248);
    skin.SetColor(SkinColor::TextNormal, kOpaqueWhite);
    skin.AddItem(
        Item(kToastCloseId)
            .Image({.resourceId = kCloseGlyphImage, .frames = 3, .kind = EGPImage::Kind::Bitmap, .stretch = true}));
}

void EditListBoxSkin(CESkin& skin)
{
    skin.SetShape(SkinShape::None);
    skin.SetColor(SkinColor::BackNormal, kOpaqueWhite);
    skin.SetColor(SkinColor::BackPressed, kAccent);
    skin.SetColor(SkinColor::BackHover, kAccent);
    skin.SetColor(SkinColor::BorderNormal, 0xFF666666);
    skin.SetColor(SkinColor::TextNormal, kOpaqueBlack);
    skin.SetColor(SkinColor::TextPressed, kOpaqueWhite);
    skin.SetColor(SkinColor::TextHover, kOpaqueWhite);
}

void EditDialogSkin(CESkin& skin)
{
    skin.SetShape(SkinShape::RoundTop);
    skin.SetCaptionHeight(kCaptionHeight);
    skin.SetColor(SkinColor::Window, kOpaqueWhite);
    skin.SetColor(SkinColor::Frame, 0xFF777777);
    skin.SetColor(SkinColor::Caption, 0xFFEDEDED);
}

struct WindowSkin
{
    const char* className;
    void (*edit)(CESkin& copyOfApplicationSkin);
};

constexpr WindowSkin kWindowSkins[] = {
    {"CEMessageBox", EditMessageBoxSkin}, {"CEProgressBox", EditProgressBoxSkin}, {"CETostBox", EditToastSkin},
    {"CEListBoxWnd", EditListBoxSkin},    {"CEDialog", EditDialogSkin},           {"CEDialogWnd", EditDialogSkin},
};
} // namespace

void CQuarnApp::InitSkin()
{
    CESkinRef application(ESkin::FindOrRegister("CQuarnApp"));
    EditApplicationSkin(application);
    application.Commit();

    for (const auto& [className, edit] : kWindowSkins)
    {
        CESkinRef skin(ESkin::FindOrRegister(className));
        skin.Copy(application);
        edit(skin);
    }
}
