// The library's default skins.

#include "mfc/app/QuarnApp.h"
#include "mfc/ESkinRecipe.h"

namespace
{
using namespace Skin;

constexpr auto kNear = Gdiplus::StringAlignmentNear;

constexpr int kTextId = 0x401;
constexpr int kToastCloseId = 0x402;
constexpr int kMessageDetailId = 0x404;

constexpr int kCaptionHeight = 32;
constexpr int kFontSize = 13;
constexpr ARGB kInk = 0xFF202020;
constexpr ARGB kAccent = 0xFF0584FE;
constexpr ARGB kLightGrey = 0xFFF2F2F2;

constexpr _COLORS kLabelColors = BackColors(kOpaqueWhite) | TextColors(kInk);
constexpr _COLORS kDetailColors = BackColors(kOpaqueWhite) | TextColors(kOpaqueBlack) | BorderColors(0xFFEDEDED);

SkinRecipe ApplicationLook()
{
    const _COLORS darkWhenActive = BorderColors(0xFF7A7A7A, kOpaqueBlack, kOpaqueBlack, 0xFF7A7A7A);
    return {.colors = {{SkinColor::Window, kOpaqueWhite},
                       {SkinColor::Frame, 0xFFC9C9C9},
                       {SkinColor::BackNormal, kOpaqueWhite},
                       {SkinColor::BorderNormal, 0xFFC9C9C9},
                       {SkinColor::TextNormal, kInk}},
            .radius = 0,
            .titleSize = kFontSize,
            .items = {Item("CEButton").Colors(PlainButtonColors()).Radius(6),
                      Item("CEEdit").Colors(EditColors() | darkWhenActive),
                      Item("CEHintEdit").Colors(HintEditColors())}};
}

SkinRecipe MessageBoxLook()
{
    return {.shape = SkinShape::RoundTop,
            .captionHeight = kCaptionHeight,
            .padding = EGPMargins{5, 5, 5, 5},
            .items = {Item(kTextId).Colors(kLabelColors).Font(kFontSize).Align(kNear),
                      Item(kMessageDetailId).Colors(kDetailColors).Radius(4).Font(0).Align(kNear, kNear)}};
}

SkinRecipe ProgressBoxLook()
{
    return {.shape = SkinShape::RoundTop,
            .colors = {{SkinColor::BackNormal, kLightGrey},
                       {SkinColor::BackPressed, kAccent},
                       {SkinColor::BorderNormal, kLightGrey}},
            .captionHeight = 0,
            .items = {Item(kTextId).Colors(kLabelColors)}};
}

SkinRecipe ToastLook()
{
    const EGPImage::_IMAGE close{
        .resourceId = kCloseGlyphImage, .frames = 3, .kind = EGPImage::Kind::Bitmap, .stretch = true};
    return {.colors = {{SkinColor::Window, 0xFFFC3248}, {SkinColor::TextNormal, kOpaqueWhite}},
            .captionHeight = 0,
            .items = {Item(kToastCloseId).Image(close)}};
}

SkinRecipe ListBoxLook()
{
    return {.shape = SkinShape::None,
            .colors = {{SkinColor::BackNormal, kOpaqueWhite},
                       {SkinColor::BackPressed, kAccent},
                       {SkinColor::BackHover, kAccent},
                       {SkinColor::BorderNormal, 0xFF666666},
                       {SkinColor::TextNormal, kOpaqueBlack},
                       {SkinColor::TextPressed, kOpaqueWhite},
                       {SkinColor::TextHover, kOpaqueWhite}}};
}

SkinRecipe DialogLook()
{
    return {
        .shape = SkinShape::RoundTop,
        .colors = {{SkinColor::Window, kOpaqueWhite}, {SkinColor::Frame, 0xFF777777}, {SkinColor::Caption, 0xFFEDEDED}},
        .captionHeight = kCaptionHeight};
}
} // namespace

void CQuarnApp::InitSkin()
{
    CESkin& application = ESkin::FindOrRegister("CQuarnApp");
    ApplicationLook().ApplyTo(application);

    MessageBoxLook().RegisterAs("CEMessageBox", application);
    ProgressBoxLook().RegisterAs("CEProgressBox", application);
    ToastLook().RegisterAs("CETostBox", application);
    ListBoxLook().RegisterAs("CEListBoxWnd", application);
    DialogLook().RegisterAs("CEDialog", application);
    DialogLook().RegisterAs("CEDialogWnd", application);
}
