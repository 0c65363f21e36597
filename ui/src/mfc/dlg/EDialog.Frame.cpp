// The shape of a skinned dialog and the painting of its background, frame and caption.

#include "mfc/dlg/EDialog.h"
#include "mfc/dlg/SkinFrame.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int kIconLeft = 4;

UniqueRegion CreateRoundBottomRegion(CSize size, int radius)
{
    UniqueRegion region(CreateRectRgn(0, 0, size.cx, size.cy / 2 + radius));
    const UniqueRegion bottom(CreateRoundRectRgn(0, size.cy / 2, size.cx + 1, size.cy + 1, 2 * radius, 2 * radius));
    CombineRgn(region.Get(), region.Get(), bottom.Get(), RGN_OR);
    return region;
}

// Filling or outlining a window-sized path takes GDI+ tens of milliseconds however small the clip, and a child that
// shows its parent has the dialog erased at every repaint. So the usual frame is drawn as the rectangle it is.
bool IsWholeRectangle(const Gdiplus::GraphicsPath& path, const GP::EGP& gp)
{
    std::array<Gdiplus::Point, 4> points;
    if (path.GetPointCount() != std::ssize(points) || path.GetPathPoints(points.data(), points.size()) != Gdiplus::Ok)
        return false;
    return std::ranges::all_of(points, [&](const Gdiplus::Point& point) {
        return (point.X == 0 || point.X == gp.Width() - 1) && (point.Y == 0 || point.Y == gp.Height() - 1);
    });
}
} // namespace

void CEDialog::OnSizeFrame(int cx, int cy)
{
    CESkin& skin = *GetSkin();
    if (IsChild() || skin.GetShape() == SkinShape::None)
        return;

    // A window with a region is not rounded by the system.
    if (skin.GetShape() == SkinShape::SystemRound && skin.GetRadius() > 0)
        m_systemCorners = SkinFrame::UseSystemCorners(m_hWnd, skin);
    if (!m_systemCorners)
        SkinFrame::SetRegion(m_hWnd, CreateFrameRegion({cx, cy}), true);
}

UniqueRegion CEDialog::CreateFrameRegion(CSize size)
{
    const CESkin& skin = *GetSkin();
    const int radius = skin.GetRadius();
    if (IsMaximized() || radius <= 0)
        return UniqueRegion(CreateRectRgn(0, 0, size.cx, size.cy));

    switch (skin.GetShape())
    {
    case SkinShape::RoundTop:
        return SkinFrame::CreateRoundTopRegion(size, skin);
    case SkinShape::Painted:
        return CreatePaintedRegion(size);
    case SkinShape::RoundBottom:
        return CreateRoundBottomRegion(size, radius);
    case SkinShape::SystemRound:
    case SkinShape::Round:
        return UniqueRegion(CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, 2 * radius, 2 * radius));
    default:
        return {};
    }
}

UniqueRegion CEDialog::CreatePaintedRegion(CSize size)
{
    GP::EGP gp(size.cx, size.cy);
    gp.Clear(ToArgb(kColorKey));
    Gdiplus::GraphicsPath path;
    CreateFramePath(&path);
    FillBackground(gp, &path);
    DrawBorder(gp, &path);
    DrawBackgroundImage(gp);

    UniqueBitmap picture;
    if (!gp.GetBackBuffer() || gp.GetBackBuffer()->GetHBITMAP(ToArgb(kColorKey), picture.Put()) != Gdiplus::Ok)
        return {};
    return UniqueRegion(CreateRegionFromBitmap(picture.Get()));
}

void CEDialog::CreateFramePath(Gdiplus::GraphicsPath* path)
{
    const CESkin& skin = *GetSkin();
    const int radius = std::max(skin.GetRadius(), 0);
    const auto outline = [&](const EGPCorners& diameters) {
        AddCornerRectPath(*path, m_lastSize.cx - 1, m_lastSize.cy - 1, diameters);
    };

    if (radius == 0)
        path->AddRectangle(Gdiplus::Rect(0, 0, m_lastSize.cx - 1, m_lastSize.cy - 1));
    else if (skin.GetShape() == SkinShape::Painted)
        outline(EGPCorners::All(radius));
    else if (skin.GetShape() == SkinShape::RoundTop)
        outline({.topLeft = radius, .topRight = radius});
    else if (skin.GetShape() == SkinShape::SystemRound || skin.GetShape() == SkinShape::Round)
        outline(EGPCorners::All(2 * radius));
}

void CEDialog::ExcludeChildRect(CDC* dc, const CWnd& child)
{
    if (!child.IsWindowVisible())
        return;
    CRect rect = child.GetWindowRect();
    ScreenToClient(rect);
    ExcludeClipRect(*dc, rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CEDialog::OnEraseBkgnd(CDC* dc)
{
    CRect clip;
    dc->GetClipBox(clip);
    if (clip.IsRectEmpty())
        return TRUE;

    // Any other context is a child's that asks for what lies behind it.
    const CSavedDC saved(*dc);
    if (WindowFromDC(*dc) == m_hWnd)
    {
        for (const CaptionButton& caption : GetCaptionButtons())
            ExcludeChildRect(dc, *caption.button);
    }

    // Only the context clips: a buffer that is painted all over is copied, where a partly painted one is blended.
    GP::EGP gp(m_lastSize.cx, m_lastSize.cy);
    PaintFrame(gp);
    OnAfterCaption(gp);
    gp.Flush(*dc);
    return TRUE;
}

void CEDialog::PaintFrame(GP::EGP& gp)
{
    const bool framed = GetSkin()->GetShape() != SkinShape::None;
    if (!PaintBackground(gp) && framed)
        return;
    DrawBackgroundImage(gp);
    if (!framed)
        return;

    Gdiplus::GraphicsPath path;
    CreateFramePath(&path);
    FillBackground(gp, &path);
    SkinFrame::DrawFramePieces(gp, *GetSkin(), m_lastSize);
    if (GetSkin()->GetCaptionHeight() > 0)
        DrawCaption(gp);
    DrawBorder(gp, &path);
}

bool CEDialog::PaintBackground(GP::EGP& gp)
{
    const CESkin& skin = *GetSkin();
    const ARGB color = skin.GetColor(SkinColor::Window);
    // Where a region cuts the corners, a rounded fill would leave pixels inside it unpainted.
    const bool cutByRegion = !IsChild() && skin.GetShape() != SkinShape::None;
    if (skin.GetRadius() > 0 && !cutByRegion)
        gp.FillRoundRect(color, color, 0, 0, gp.Width(), gp.Height(), skin.GetRadius());
    else
        gp.Clear(color);
    return true;
}

void CEDialog::DrawBackgroundImage(GP::EGP& gp)
{
    Gdiplus::Bitmap* image = GetSkin()->GetBitmap(SkinImage::Background);
    const SIZE size = ImageSize(image);
    gp.DrawImage(image, (gp.Width() - size.cx) / 2, (gp.Height() - size.cy) / 2);
}

void CEDialog::FillBackground(GP::EGP& gp, Gdiplus::GraphicsPath* path)
{
    const CESkin& skin = *GetSkin();
    if (skin.GetImage(SkinImage::Background) == 0)
    {
        const ARGB color = skin.GetColor(SkinColor::Window);
        if (IsWholeRectangle(*path, gp))
            gp.FillRect(color, 0, 0, gp.Width(), gp.Height());
        else
            gp.FillPath(color, color, *path);
    }
    OnAfterFill(gp);
}

void CEDialog::DrawCaption(GP::EGP& gp)
{
    const CESkin& skin = *GetSkin();
    const int width = m_lastSize.cx;
    const int height = skin.GetCaptionHeight();
    if (skin.GetImage(SkinImage::Caption) != 0)
        SkinFrame::DrawCaptionStrip(gp, skin, CPoint(), width, std::min(skin.GetCaptionWidth(), width) / 4);
    else
        gp.FillRect(skin.GetColor(SkinColor::Caption), 0, 0, width - 1, height);

    const SIZE icon = ImageSize(m_iconImage.get());
    gp.DrawImage(m_iconImage.get(), kIconLeft, (height - icon.cy) / 2);
    if (skin.GetTitleSize() < 0)
        return;

    if (m_titleLine.IsEmpty())
        m_titleLine.AddText(GetWindowText());
    // Only the sides give way to the corners: a low caption would have no room left for the text.
    CRect box(icon.cx, 1, width, height + 1);
    box.DeflateRect(m_titleMargin.cx + skin.GetRadius(), m_titleMargin.cy);
    DrawTitle(gp, &m_titleLine, GP::Box(box.left, box.top, box.Width(), box.Height()));
}

void CEDialog::DrawTitle(GP::EGP& gp, EGPTextLine* title, Gdiplus::RectF box)
{
    EGPFont dialogFont;
    dialogFont.SetFromHFONT(GetFont());
    EGPFont font = SkinFrame::MakeTitleFont(dialogFont, *GetSkin());
    gp.DrawStringF(*title, GetSkin()->GetColor(SkinColor::Title), font, box);
}

void CEDialog::DrawBorder(GP::EGP& gp, Gdiplus::GraphicsPath* path)
{
    const ARGB color = GetSkin()->GetColor(SkinColor::Frame);
    if (IsWholeRectangle(*path, gp))
        gp.DrawRect(1, color, 0, 0, gp.Width(), gp.Height());
    else
        gp.DrawPath(color, *path);
}

std::unique_ptr<Gdiplus::Bitmap> CEDialog::LoadIconImage()
{
    return SkinFrame::LoadIconImage(*GetSkin());
}
