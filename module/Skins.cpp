#include "Skins.h"

#include "mfc/EScrollBar.h"
#include "mfc/EScrollWnd.h"
#include "mfc/ESkinRecipe.h"
#include "mfc/dlg/EMessageBox.h"
#include "mfc/dlg/EProgressBox.h"
#include "res/resource.h"

namespace
{
using namespace Skin;

constexpr auto kCenter = Gdiplus::StringAlignmentCenter;
constexpr int kBold = Gdiplus::FontStyleBold;

constexpr _COLORS kQuietButtonColors = BackColors(0xFFF0F0F5, 0xFFEFEEFF, 0xFFEFEEFF, 0xFFF0F0F5) |
                                       BorderColors(0xFFF0F0F5, 0xFFEFEEFF, 0xFFEFEEFF, 0xFFF0F0F5) |
                                       TextColors(kOpaqueBlack);

Item ButtonItem(int id, const _COLORS& colors, int radius, int fontSize)
{
    return Item(id).Colors(colors | ExtraColors()).Radius(radius).Font(fontSize, kBold).Align(kCenter);
}

SkinRecipe BaseLook()
{
    return {.colors = {{SkinColor::Window, kOpaqueWhite},
                       {SkinColor::Frame, 0xFF777777},
                       {SkinColor::BackNormal, kOpaqueWhite},
                       {SkinColor::BorderNormal, kOpaqueWhite},
                       {SkinColor::TextNormal, 0xFF202020}},
            .radius = 0,
            .titleSize = 13,
            .items = {Item("CEButton").Colors(PlainButtonColors()).Radius(6), Item("CEEdit").Colors(EditColors()),
                      Item("CEHintEdit").Colors(HintEditColors())}};
}

SkinRecipe MessageBoxLook()
{
    return {.shape = SkinShape::Round,
            .colors = {{SkinColor::Window, kOpaqueWhite}, {SkinColor::Frame, 0xFFA9A9B8}},
            .padding = EGPMargins{24, 18, 24, 22},
            .shadow = true,
            .items = {ButtonItem(CEMessageBox::kFirstButtonId, BlueButtonColors(), 8, 13),
                      ButtonItem(CEMessageBox::kSecondButtonId, kQuietButtonColors, 8, 13),
                      Item(CEMessageBox::kTextId, "CEStatic").Font(13).Align(kCenter)}};
}

SkinRecipe ProgressBoxLook()
{
    const _COLORS white = BackColors(kOpaqueWhite);
    return {.shape = SkinShape::Painted,
            .colors = {{SkinColor::BackNormal, 0xFFF2F2F2},
                       {SkinColor::BackPressed, 0xFF0584FE},
                       {SkinColor::BorderNormal, 0xFFF2F2F2}},
            .titleSize = 13,
            .titleAlign = kCenter,
            .padding = EGPMargins{10, 10, 10, 10},
            .items = {Item(CEProgressBox::kBarId)
                          .Image({.resourceId = IDP_PROGRESS, .frames = 2})
                          .Colors(white | BorderColors(kOpaqueWhite)),
                      Item(CEProgressBox::kLabelId).Colors(white | TextColors(kOpaqueBlack)).Font(13).Align(kCenter),
                      ButtonItem(CEProgressBox::kCloseId, DarkButtonColors(), 4, 12),
                      ButtonItem(CEProgressBox::kStopId, DarkButtonColors(), 4, 12)}};
}

SkinRecipe ToastLook()
{
    return {.colors = {{SkinColor::Window, 0xFF0078D7}, {SkinColor::TextNormal, kOpaqueWhite}},
            .captionHeight = 0,
            .images = {{SkinImage::IconPng, IDP_TOAST}}};
}

SkinRecipe DialogLook()
{
    return {.shape = SkinShape::RoundTop,
            .colors = {{SkinColor::Window, kOpaqueWhite},
                       {SkinColor::Frame, 0xFF777777},
                       {SkinColor::Caption, kOpaqueWhite}},
            .captionHeight = 32,
            .images = {{SkinImage::Caption, IDB_CAPTION}, {SkinImage::CloseButton, IDB_CLOSE_BUTTON}}};
}

void SetUpScrollBars()
{
    g_bEScrollWnd = true;
    g_nEScrollBmpV1 = IDB_SCROLL_V;
    g_nEScrollBmpV2 = IDB_SCROLL_V_ACTIVE;
    g_nEScrollBmpH1 = IDB_SCROLL_H;
    g_nEScrollBmpH2 = IDB_SCROLL_H_ACTIVE;
}

void SetUpBoxes()
{
    g_EMsgBoxMinWidth = 280;
    g_EMsgBoxMinHeight = 160;
    g_EMsgBoxStyle = WS_BORDER;

    g_EProgressWidth = 280;
    g_EProgressHeight = 90;
    g_EProgressStyle = WS_BORDER;

    EGPText product("Sorvex");
    product.style = kBold;
    g_EProgressTitle.Clear();
    g_EProgressTitle.Add(product);
}
} // namespace

void RegisterSkins()
{
    SetUpScrollBars();
    SetUpBoxes();

    CESkin base;
    BaseLook().ApplyTo(base);
    // The two boxes build on a skin that is registered already; the toast and the dialogs replace it.
    MessageBoxLook().ApplyTo(ESkin::FindOrRegister("CEMessageBox", base));
    ProgressBoxLook().ApplyTo(ESkin::FindOrRegister("CEProgressBox", base));
    ToastLook().RegisterAs("CETostBox", base);
    DialogLook().RegisterAs("CEDialog", base);
}
