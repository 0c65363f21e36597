// The face of CEButton and its painting.

#include "mfc/EButton.h"

#include "mfc/NcFrame.h"
#include "mfc/gdiplus/EGPAlign.h"
#include "mfc/gdiplus/EGPGlyph.h"

#include <algorithm>

using Skin::Slot;

namespace
{
constexpr int kMarkSize = 14;  // of a check box's box and a radio button's circle
constexpr int kMarkWidth = 20; // the room they take left of the caption

constexpr Skin::_COLORS kGlyphColors = Skin::BackColors(0xFFF6F6F6, 0xFF007FFF, 0xFFEDEDED, 0xFFF6F6F6) |
                                       Skin::TextColors(kOpaqueBlack, kOpaqueWhite, 0xFF646464, kOpaqueBlack) |
                                       Skin::BorderColors(0xFFA0A0A0);

struct StateSlots
{
    Slot back;
    Slot border;
    Slot text;
};

StateSlots SlotsOf(UINT state)
{
    if (state & ODS_DISABLED)
        return {Slot::BackDisabled, Slot::BorderDisabled, Slot::TextDisabled};
    if (state & ODS_SELECTED)
        return {Slot::BackPressed, Slot::BorderPressed, Slot::TextPressed};
    if (state & ODS_FOCUS)
        return {Slot::BackHover, Slot::BorderHover, Slot::TextHover};
    return {Slot::BackNormal, Slot::BorderNormal, Slot::TextNormal};
}
} // namespace

int CEButton::FrameCount() const
{
    return m_image ? std::max(m_image->frames, 1) : 1;
}

CSize CEButton::FrameSize() const
{
    const CSize strip = ImageSize(m_imageCache.get());
    return {strip.cx / FrameCount(), strip.cy};
}

void CEButton::LoadFace()
{
    if (!m_hWnd || m_imageCache || !m_image || m_image->resourceId == 0)
        return;

    if (m_image->resourceId < 0)
        m_imageCache = BuildGlyphFace();
    else if (CachedImage() && m_image->stretch)
        m_imageCache = BuildStretchedFace();

    if (m_imageCache && !IsCheckable())
    {
        // With its border, or a stretched face would lose that much of its width each time it is built.
        CRect frame(CPoint(), FrameSize());
        AdjustWindowRectEx(frame, GetStyle(), FALSE, GetExStyle());
        SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CSafePtr<Gdiplus::Bitmap> CEButton::BuildGlyphFace()
{
    const CSize cell = GetClientRect().Size();
    Skin::_COLORS colors = kGlyphColors;
    switch (m_image->resourceId)
    {
    case kCloseGlyphImage:
        return DrawCloseGlyph(cell.cx, cell.cy, colors);
    case kMinimizeGlyphImage:
        return DrawMinimizeGlyph(cell.cx, cell.cy, colors);
    case kSettingsGlyphImage:
        return DrawTintedGlyph(LoadBuiltInImage(BuiltInImage::SettingsGlyph).get(), cell.cx, cell.cy, colors);
    default:
        return nullptr;
    }
}

// The loaded strip with each frame made as wide as the button.
CSafePtr<Gdiplus::Bitmap> CEButton::BuildStretchedFace()
{
    const CSize source = FrameSize();
    const int width = GetClientRect().Width();
    GP::EGP strip(width * FrameCount(), source.cy);
    for (int index = 0; index < FrameCount(); ++index)
    {
        const auto frame = CopyBitmapRect(m_imageCache.get(), index * source.cx, 0, source.cx, source.cy);
        strip.SetClip(index * width, 0, width, source.cy);
        if (IsCheckable())
            strip.DrawImage(frame.get(), index * width, 0);
        else
            strip.DrawImageTemp(frame.get(), index * width, 0, width, source.cy, source.cy);
    }
    return CopyBitmapRect(strip.GetBackBuffer(), 0, 0, 0, 0);
}

// A strip holds normal, hover, pressed; one of two frames has no hover frame of its own.
int CEButton::CurrentFrame(UINT state) const
{
    const int last = FrameCount() - 1;
    if ((state & ODS_SELECTED) != 0 || IsSelected() || (IsCheckable() && m_checked))
        return std::min(2, last);
    if (m_mouse.IsHovering() && !(IsCheckable() && last == 1))
        return std::min(1, last);
    return 0;
}

void CEButton::DrawItem(DRAWITEMSTRUCT* item)
{
    LoadFace();
    const CSize size = GetClientRect().Size(); // a face built just now may have changed it
    GP::EGP context(size.cx, size.cy, Gdiplus::SmoothingModeAntiAlias);
    if (m_rounded)
        context.Clear(GetColor(Slot::ExtraNormal));
    // The region leaves a little more of a corner than the face covers, and a clipping parent paints none of it.
    const bool bareCorners = m_rounded && AlphaOf(GetColor(Slot::ExtraNormal)) == 0;
    if (bareCorners || (ShowsParent() && !HasOwnGround()))
        context.DrawParentBackground(m_hWnd);

    UINT state = item->itemState;
    StateSlots slots = SlotsOf(0);
    if (!m_imageCache || m_image->textOverImage)
    {
        // The focus bit stands for the mouse, not for the keyboard.
        if (IsSelected() || m_checked)
            state |= ODS_SELECTED;
        else
            state = m_mouse.IsHovering() ? state | ODS_FOCUS : state & ~ODS_FOCUS;
        slots = SlotsOf(state);
    }
    if (IsCheckable())
    {
        slots.text = Slot::TextNormal;
        // A skin made for push buttons may have one colour for border and background, in which no mark would show.
        if (GetColor(slots.border) == GetColor(slots.back))
            slots.border = Slot::TextNormal;
    }

    DrawFace(context, state, size.cx, size.cy, GetColor(slots.back), GetColor(slots.border), GetColor(slots.text));
    context.Flush(item->hDC, item->rcItem.left, item->rcItem.top);
}

void CEButton::DrawFace(GP::EGP& context, UINT state, int cx, int cy, ARGB back, ARGB border, ARGB text)
{
    if (!ShowsParent() && !HasOwnGround())
        DrawBackground(context, cx, cy, back);
    if (m_imageCache)
        DrawImageFrame(context, cx, cy, CurrentFrame(state));
    else
        DrawFrame(context, cx, cy, border);
    if (m_imageCache && !m_image->textOverImage)
        return;

    EGPFont font = m_font;
    font.hint = Gdiplus::TextRenderingHintClearTypeGridFit;
    if (IsCheckable())
    {
        font.hAlign = Gdiplus::StringAlignmentNear;
        font.vAlign = Gdiplus::StringAlignmentCenter;
    }
    DrawText(context, CRect(0, 0, cx, cy), font, text);
}

void CEButton::DrawImageFrame(GP::EGP& context, int cx, int cy, int frame)
{
    const CSize source = FrameSize();
    const int width = std::min<int>(cx, source.cx);
    const int height = std::min<int>(cy, source.cy);
    context.DrawImage(m_imageCache.get(), 0, AlignedOffset(m_font.vAlign, cy - height), width, height,
                      frame * source.cx, 0, width, height);
}

void CEButton::DrawBackground(GP::EGP& context, int cx, int cy, ARGB back)
{
    if (m_rounded && !IsCheckable())
        context.FillRoundRect(back, back, cx, cy, m_radii);
    else
        context.Clear(back);
}

void CEButton::DrawFrame(GP::EGP& context, int, int cy, ARGB border)
{
    const int top = (cy - kMarkSize) / 2;
    switch (m_kind)
    {
    case Kind::Push:
        DrawBorder(context, border, m_rounded ? m_radii : EGPCorners{});
        break;
    case Kind::CheckBox:
        context.DrawRect(1, GetColor(Slot::BorderNormal), 2, top, kMarkSize, kMarkSize);
        if (m_checked)
            context.FillRect(border, 3, top + 1, kMarkSize - 3, kMarkSize - 3);
        break;
    case Kind::Radio:
        context.FillRoundRect(border, 0, 3, top, kMarkSize, kMarkSize, kMarkSize / 2);
        if (m_checked)
            context.FillRoundRect(border, border, 5, top + 2, kMarkSize - 4, kMarkSize - 4, kMarkSize / 2);
        break;
    }
}

void CEButton::DrawText(GP::EGP& context, const CRect& box, EGPFont& font, ARGB text)
{
    CRect area = box;
    area.DeflateRect((IsCheckable() ? kMarkWidth : 0) + m_padding.left, 1 + m_padding.top, 1 + m_padding.right,
                     m_padding.bottom);
    context.DrawStringF(m_caption, text, font, GP::Box(area.left, area.top, area.Width(), area.Height()));
}
