#include "mfc/AceBtnEx.h"

#include "mfc/gdiplus/EGPImage.h"

#include <algorithm>

namespace
{
constexpr int kStripFrames = 3;
constexpr int kToggleTextGap = 4;

bool IsCheckBox(DWORD style)
{
    return (style & BS_TYPEMASK) == BS_CHECKBOX || (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}
} // namespace

IMPLEMENT_DYNAMIC(CAceBtnEx, CButton)

CAceBtnEx::~CAceBtnEx()
{
    SetGroup(nullptr);
}

BOOL CAceBtnEx::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    m_toggle = IsCheckBox(style);
    return CButton::Create(caption, (style & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, parent, id);
}

void CAceBtnEx::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
    {
        m_toggle = IsCheckBox(GetStyle());
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW, SWP_FRAMECHANGED);
    }
    UpdateRegion();
}

void CAceBtnEx::SetImage(UINT bitmapId)
{
    SetImage(LoadBitmapResourceMaskedARGB(bitmapId), kStripFrames);
}

void CAceBtnEx::SetImage(std::unique_ptr<Gdiplus::Bitmap> strip, int frames)
{
    m_image = std::move(strip);
    m_frames = std::max(frames, 1);
    m_drawText = !m_image;
    m_transparent = false;
    m_fillUnderImage = false;
    if (m_image && m_hWnd)
    {
        const SIZE size = ImageSize(m_image.get());
        SetWindowPos(nullptr, 0, 0, size.cx / m_frames, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Repaint();
}

void CAceBtnEx::SetColours(const Colours& normal, const Colours& pressed, const Colours& hover)
{
    m_normal = normal;
    m_pressed = pressed;
    m_hover = hover;
    Repaint();
}

void CAceBtnEx::SetRadius(int radius)
{
    m_radius = radius;
    UpdateRegion();
}

void CAceBtnEx::SetGroup(CEButtonGroup* group)
{
    if (CEButtonGroup* previous = std::exchange(m_group, group))
        previous->Remove(this);
}

void CAceBtnEx::UpdateRegion()
{
    const CRect client = GetClientRect();
    if (client.IsRectEmpty())
        return;
    SetWindowRgn(m_radius > 0 ? CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, m_radius, m_radius)
                              : CreateRectRgnIndirect(client),
                 true);
}

void CAceBtnEx::Repaint()
{
    CWnd* behind = m_transparent ? GetOwner() : nullptr;
    if (!behind)
    {
        Invalidate();
        return;
    }
    CRect rect = GetWindowRect();
    behind->ScreenToClient(rect);
    behind->InvalidateRect(rect);
}

LRESULT CAceBtnEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool wasHovering = m_mouse.IsHovering();
    if (m_mouse.Follow(*this, m_group, message, lParam))
        return TRUE;
    if (m_mouse.IsHovering() != wasHovering)
        Repaint();

    switch (message)
    {
    case BM_SETCHECK:
        m_checked = wParam == BST_CHECKED || wParam == BST_INDETERMINATE;
        Repaint();
        return 0;
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case WM_ERASEBKGND:
        return TRUE; // what the face leaves open shows the parent
    case WM_SIZE:
        UpdateRegion();
        break;
    }
    return CButton::WindowProc(message, wParam, lParam);
}

BOOL CAceBtnEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED))
        OnClicked();
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void CAceBtnEx::OnClicked()
{
    if (m_group && m_group->current != this)
    {
        m_group->AnnounceSelection(this);
        m_group->Select(this);
    }
    if (m_toggle)
        SetCheck(m_checked ? BST_UNCHECKED : BST_CHECKED);
}

// A strip of two frames is normal and pressed; one of three has the hover frame between them.
int CAceBtnEx::FrameIndex(bool pressed) const
{
    if (pressed || (m_toggle && m_checked))
        return std::min(m_frames, kStripFrames) - 1;
    const bool showsHover = m_frames > 2 || (m_frames == 2 && !m_toggle);
    return m_mouse.IsHovering() && showsHover ? 1 : 0;
}

void CAceBtnEx::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSize size = CRect(item->rcItem).Size();
    const bool pressed = (item->itemState & ODS_SELECTED) != 0 || (m_group && m_group->current == this);
    if (m_image)
    {
        if (m_fillUnderImage)
            DrawBackground(&dc, size.cx, size.cy);
        DrawImage(&dc, size.cx, size.cy, FrameIndex(pressed));
    }
    if (!m_drawText)
        return;

    const Colours& colours = pressed ? m_pressed : m_mouse.IsHovering() ? m_hover : m_normal;
    if (!m_image)
    {
        DrawBackground(&dc, size.cx, size.cy);
        DrawFrame(&dc, size.cx, size.cy, colours.back, colours.border);
    }
    DrawCaption(&dc, size.cx, size.cy, colours.text, GetWindowText());
}

void CAceBtnEx::DrawImage(CDC* dc, int cx, int cy, int frame)
{
    const SIZE strip = ImageSize(m_image.get());
    const int width = strip.cx / m_frames;
    Gdiplus::Graphics graphics(*dc);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighSpeed);
    graphics.DrawImage(m_image.get(), Gdiplus::Rect(0, 0, cx, cy), frame * width, 0, width, strip.cy,
                       Gdiplus::UnitPixel);
}

void CAceBtnEx::DrawBackground(CDC* dc, int cx, int cy)
{
    if (!m_transparent)
        dc->FillSolidRect(0, 0, cx, cy, m_normal.back);
}

void CAceBtnEx::DrawFrame(CDC* dc, int cx, int cy, COLORREF fill, COLORREF border)
{
    const CBrush brush(fill);
    const CPen pen(PS_SOLID, 1, border);
    const CSelection selectedBrush(*dc, brush);
    const CSelection selectedPen(*dc, pen);
    if (m_radius > 0)
        RoundRect(*dc, 0, 0, cx, cy, m_radius, m_radius);
    else
        dc->Rectangle(CRect(0, 0, cx, cy));
}

void CAceBtnEx::DrawCaption(CDC* dc, int cx, int cy, COLORREF colour, const char* text)
{
    constexpr UINT kWrapped = DT_WORDBREAK | DT_EXTERNALLEADING;

    CFont resized;
    if (m_fontPoints > 0)
    {
        LOGFONT font = dc->GetLogFont();
        font.lfHeight = -MulDiv(m_fontPoints, dc->GetDeviceCaps(LOGPIXELSY), 72);
        resized.CreateFontIndirect(&font);
    }
    const CSavedDC saved(*dc);
    const CSelection font(*dc, resized);

    CRect block(0, 0, cx, cy);
    dc->DrawText(text, block, kWrapped | DT_CALCRECT);
    block.OffsetRect(m_toggle ? cy + kToggleTextGap : (cx - block.Width()) / 2, (cy - block.Height()) / 2);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colour);
    dc->DrawText(text, block, kWrapped | DT_CENTER | DT_VCENTER);
}
