// A popup's outline, caption and background.

#include "mfc/dlg/EDialogWnd.h"
#include "mfc/dlg/SkinFrame.h"
#include "mfc/gdiplus/EGPImage.h"

#include <algorithm>

namespace
{
constexpr int kGlyphMargin = 8;
constexpr int kMaxGlyphSize = 18;
constexpr int kButtonMargin = 4;
constexpr int kNcButtonGap = 2;
constexpr int kTitleMargin = 5;
constexpr int kIconGap = 3;

// `rounded` with the skin's radius; without one, the whole window.
UniqueRegion CreateRoundRegion(const CRect& rounded, CSize size, const CESkin& skin)
{
    // CreateRoundRectRgn wants the width and height of the corner ellipse, so a radius of 6 is
    // passed on as 12.
    const int diameter = 2 * skin.GetRadius();
    if (diameter <= 0)
        return UniqueRegion(CreateRectRgn(0, 0, size.cx, size.cy));
    return UniqueRegion(
        CreateRoundRectRgn(rounded.left, rounded.top, rounded.right, rounded.bottom, diameter, diameter));
}

// Shapes that are not listed, None among them, give an empty handle instead of a region.
UniqueRegion CreateOutline(CSize size, const CESkin& skin)
{
    switch (skin.GetShape())
    {
    case SkinShape::RoundTop:
        return SkinFrame::CreateRoundTopRegion(size, skin);
    case SkinShape::RoundBottom:
    // SystemRound gets here only when SetWindowRegion could not have the system round the corners,
    // and is then cut like RoundBottom.
    case SkinShape::SystemRound:
        // For a window of 200 by 100 this is the rectangle from (1, 1) to (199, 100), while Round
        // below takes (0, 1) to (201, 100).
        return CreateRoundRegion({1, 1, size.cx - 1, size.cy}, size, skin);
    case SkinShape::Round:
        return CreateRoundRegion({0, 1, size.cx + 1, size.cy}, size, skin);
    default:
        return {};
    }
}
} // namespace

// Takes the outer size of the window, frame included. OnCreate and SetWindowSize call it once that
// size is settled.
void CEDialogWnd::SetWindowRegion(int cx, int cy)
{
    CESkin& skin = *GetSkin();
    if (skin.GetShape() == SkinShape::SystemRound && SkinFrame::UseSystemCorners(m_hWnd, skin))
        return;
    SkinFrame::SetRegion(m_hWnd, CreateOutline({cx, cy}, skin), false);
}

void CEDialogWnd::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    // The query made during creation gets no frame, so the sizes that OnInitWindow sets are outer sizes.
    if (!calcValidRects)
    {
        CEWnd::OnNcCalcSize(calcValidRects, params);
        return;
    }

    // rgrc[0] comes in as the proposed window rectangle and must leave as the client rectangle.
    RECT client = GetSkin()->CalcClientRect(params->rgrc[0]);
    // Without a caption its height is given back to the client: a top of 130 with a caption height
    // of 30 becomes 100.
    if (!HasSkinStyle(WS_CAPTION))
        client.top -= GetSkin()->GetCaptionHeight();
    params->rgrc[0] = client;
    params->rgrc[1] = client;
}

BOOL CEDialogWnd::OnNcCreate(CREATESTRUCT* create)
{
    if (!CEWnd::OnNcCreate(create))
        return FALSE;
    if (HasSkinStyle(WS_CAPTION))
        InitCaptionButtons();
    return TRUE;
}

void CEDialogWnd::InitCaptionButtons()
{
    const CESkin& skin = *GetSkin();
    // A skin that gives no caption size borrows the system's height; if that leaves nothing, no
    // button is set up.
    const int height = skin.HasCaptionSize() ? skin.GetCaptionHeight() : GetSystemMetrics(SM_CYCAPTION);
    if (height <= 0)
        return;

    // A caption 23 high gives a glyph of 15, one 40 high is held to 18.
    const int glyphSize = std::min(height - kGlyphMargin, kMaxGlyphSize);
    m_closeButton.Init(this, CENcButton::Glyph::Close, glyphSize, skin.GetImage(SkinImage::CloseButton));
    if (HasSkinStyle(WS_MINIMIZEBOX))
        m_minimizeButton.Init(this, CENcButton::Glyph::Minimize, glyphSize, skin.GetImage(SkinImage::MinimizeButton));
}

void CEDialogWnd::PlaceCaptionButtons()
{
    const CESkin& skin = *GetSkin();
    const int height = skin.GetCaptionHeight();
    // A caption image follows the rounded corner, so the buttons move in by the radius as well.
    const int margin = kButtonMargin + (skin.GetImage(SkinImage::Caption) != 0 ? skin.GetRadius() : 0);

    // For a window 300 wide with an inset of 6, a caption image and a radius of 5, this is 300 - 6
    // - 9 = 285. SetPosition gets the point by address, and the minimize button goes on from where
    // that call leaves it, 2 further left.
    CPoint next(GetWindowRect().Width() - SkinFrame::GetCaptionButtonInset(height) - margin, 0);
    m_closeButton.SetPosition(m_hWnd, height, &next);
    if (HasSkinStyle(WS_MINIMIZEBOX))
    {
        next.x -= kNcButtonGap;
        m_minimizeButton.SetPosition(m_hWnd, height, &next);
    }
}

// While m_skinLevel is None the skin's colour is used; after that the dialog's own set decides,
// which the constructor has filled with defaults.
ARGB CEDialogWnd::PickColor(SkinColor fromSkin, Skin::Slot own)
{
    return m_skinLevel == SkinLevel::None ? GetSkin()->GetColor(fromSkin) : GetColor(own);
}

void CEDialogWnd::OnNcPaint()
{
    const CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    // The canvas and the window DC count from the window's top left corner, so the client
    // rectangle goes from client to screen to window coordinates.
    client.OffsetRect(-window.left, -window.top);

    GP::EGP canvas(window.Width(), window.Height(), Gdiplus::SmoothingModeAntiAlias);
    canvas.Clear(PickColor(SkinColor::Window, Skin::Slot::BackNormal));
    if (HasSkinStyle(WS_CAPTION))
        DrawCaption(canvas);
    SkinFrame::DrawFramePieces(canvas, *GetSkin(), window.Size());
    // A straight rectangle would cut across rounded corners, so it is drawn only for a radius of
    // 0.
    if (HasSkinStyle(WS_BORDER) && GetSkin()->GetRadius() == 0)
        canvas.DrawRect(1, PickColor(SkinColor::Frame, Skin::Slot::BorderNormal), 0, 0, canvas.Width(),
                        canvas.Height());
    if (HasSkinStyle(WS_SYSMENU))
        m_closeButton.Draw(&canvas);
    if (HasSkinStyle(WS_SYSMENU | WS_MINIMIZEBOX))
        m_minimizeButton.Draw(&canvas);

    const CWindowDC dc(this);
    const CSavedDC saved(dc);
    // The canvas covers the whole window, and without this exclusion the flush would paint over
    // the client area. The saved DC puts the clipping back.
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    canvas.Flush(dc);
}

void CEDialogWnd::DrawCaption(GP::EGP& canvas)
{
    const CESkin& skin = *GetSkin();
    const int height = skin.GetCaptionHeight();
    if (height <= 0)
        return;

    const int width = canvas.Width();
    const int cap = skin.GetCaptionWidth() / 4;
    const bool rounded = skin.GetRadius() > 0;
    const ARGB line = PickColor(SkinColor::Frame, Skin::Slot::BorderNormal);
    // An image is drawn as a strip with end caps of a quarter of the caption width, 10 for a width
    // of 40. Inside a rounded frame it starts at (1, 1) and is 3 narrower than the window. Without
    // an image, a rounded window gets a line below the caption and a square one a box around it.
    if (skin.GetImage(SkinImage::Caption) != 0)
        SkinFrame::DrawCaptionStrip(canvas, skin, rounded ? CPoint(1, 1) : CPoint(), rounded ? width - 3 : width, cap);
    else if (rounded)
        canvas.DrawLine(line, 0, height, width, height);
    else
        canvas.DrawRect(1, line, 0, 0, width, height);

    // A negative title size hides the title and its icon; 0 still draws them.
    if (skin.GetTitleSize() >= 0)
        DrawTitle(canvas);
}

void CEDialogWnd::DrawTitle(GP::EGP& canvas)
{
    const int height = GetSkin()->GetCaptionHeight();
    int margin = kTitleMargin;
    if (m_captionImage)
    {
        const CSize icon = ImageSize(m_captionImage.get());
        canvas.DrawImage(m_captionImage.get(), kTitleMargin, (height - icon.cy) / 2);
        // With an icon 16 wide the margin grows to 5 + 16 + 3 = 24, which leaves 252 of a width of
        // 300 for the text.
        margin += icon.cx + kIconGap;
    }

    // The same margin on the right keeps a centred title in the middle of the window.
    const Gdiplus::RectF box = GP::Box(margin, 1, canvas.Width() - 2 * margin, height);
    const ARGB color = PickColor(SkinColor::Title, Skin::Slot::TextNormal);
    EGPFont font = SkinFrame::MakeTitleFont(m_font, *GetSkin());
    // A title given through SetTitle takes precedence over the window text.
    if (m_title.GetCount() > 0)
        canvas.DrawStringF(m_title, color, font, box);
    else
        canvas.DrawStringF(EGPTextLine(GetWindowText()), color, font, box);
}

BOOL CEDialogWnd::OnEraseBkgnd(CDC* dc)
{
    CRect area;
    dc->GetClipBox(&area);
    if (area.IsRectEmpty())
        return TRUE;

    // Background and content are put together off screen and reach the window in one flush, so no
    // half-drawn state shows. As this runs on the erase message, a change in what OnDrawClient
    // draws needs an invalidation that also asks for erasing.
    GP::EGP canvas(m_hWnd, Gdiplus::SmoothingModeAntiAlias);
    canvas.SetClip(area.left, area.top, area.Width(), area.Height());
    DrawBackground(canvas);
    OnDrawClient(canvas);
    canvas.Flush(*dc);
    return TRUE;
}

void CEDialogWnd::DrawBackground(GP::EGP& canvas)
{
    // Also outside rounded corners: what the window's region leaves of them would otherwise never be painted.
    canvas.Clear(PickColor(SkinColor::Window, Skin::Slot::BackNormal));

    const CESkin& skin = *GetSkin();
    // Once code has set colours of its own, or when the skin has no radius, the flat fill is all
    // there is.
    if (m_skinLevel != SkinLevel::None || skin.GetRadius() < 1)
        return;
    // Under a caption the shape starts above the client area, so that only its bottom corners show.
    const int above = HasSkinStyle(WS_CAPTION) ? skin.GetCaptionHeight() : 0;
    // With a caption of 30 and a client height of 200 the shape runs from -30 over a height of
    // 230, so its bottom edge still falls on 200.
    canvas.FillRoundRect(skin.GetColor(SkinColor::Frame), skin.GetColor(SkinColor::Window), 0, -above, canvas.Width(),
                         canvas.Height() + above, skin.GetRadius());
}
