#include "mfc/EStatic.h"

#include "mfc/NcFrame.h"
#include "mfc/gdiplus/EGPAlign.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Skin::Slot;

namespace
{
constexpr int kScrollOverrun = 80; // the scroll range reaches this far past the last line
constexpr float kLineSpacing = 1.28F;

int WheelScrollLines()
{
    constexpr UINT kUsual = 3;
    UINT lines = kUsual;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return static_cast<int>(lines == 0 || lines == WHEEL_PAGESCROLL ? kUsual : lines);
}

SCROLLINFO VerticalScrollInfo(HWND window)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_VERT, &info);
    return info;
}

int ScrollTarget(const SCROLLINFO& info, UINT request, int thumb)
{
    const int step = static_cast<int>(info.nPage);
    switch (request)
    {
    case SB_LINEUP:
        return info.nPos - step;
    case SB_LINEDOWN:
        return info.nPos + step;
    case SB_PAGEUP:
        return info.nPos - 2 * step;
    case SB_PAGEDOWN:
        return info.nPos + 2 * step;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return thumb;
    default:
        return info.nPos;
    }
}
} // namespace

IMPLEMENT_DYNAMIC(CEStatic, CStatic)

BEGIN_MESSAGE_MAP(CEStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SETTEXT, &CEStatic::OnSetText)
    ON_MESSAGE(WM_ENABLE, &CEStatic::BypassStaticClass)
    ON_MESSAGE(WM_UPDATEUISTATE, &CEStatic::BypassStaticClass)
END_MESSAGE_MAP()

CEStatic::CEStatic()
{
    SetDefaultColors(Skin::BackColors(kOpaqueWhite) | Skin::TextColors(kOpaqueBlack) | Skin::BorderColors(0xFFA0A0A0));
    m_font.format = EGPFont::kParagraph;
    m_font.trimming = Gdiplus::StringTrimmingEllipsisWord;
}

void CEStatic::SetPage(const EGPTextPage& page, bool redrawParent)
{
    m_page.Copy(page);
    PublishText();
    if (CWnd* parent = redrawParent && m_hWnd ? GetParent() : nullptr)
    {
        CRect area = GetClientRect();
        ClientToScreen(&area);
        parent->ScreenToClient(&area);
        parent->RedrawWindow(area);
    }
    Invalidate(false);
}

void CEStatic::PublishText()
{
    std::string text;
    for (const char* separator = ""; const EGPTextLine* line : m_page)
        text.append(std::exchange(separator, "\n")).append(line->GetText());
    // Not the static class's own procedure: that would paint the text at once, in its own way.
    if (m_hWnd)
        ::DefWindowProc(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CEStatic::SetLine(const EGPTextLine& line, bool redrawParent)
{
    SetPage(EGPTextPage().Add(line), redrawParent);
}

void CEStatic::SetText(const char* text, bool redrawParent)
{
    SetLine(EGPTextLine(text), redrawParent);
}

void CEStatic::SetText(UINT stringId, bool redrawParent)
{
    if (CString text; text.LoadString(stringId))
        SetText(text, redrawParent);
}

void CEStatic::SetIconResource(UINT id, EGPImage::Kind kind)
{
    m_iconId = id;
    m_iconKind = kind;
    Invalidate(false);
}

void CEStatic::SetTextHidden(bool hidden)
{
    m_textHidden = hidden;
    Invalidate();
}

void CEStatic::SetCornerRadii(const EGPCorners& radii)
{
    CEWnd::SetCornerRadii(radii);
    RefreshNcFrame(*this);
}

void CEStatic::SetCornerRadius(int radius)
{
    CEWnd::SetCornerRadius(radius);
    RefreshNcFrame(*this);
}

void CEStatic::MeasurePage(SIZE* out, int maxWidth)
{
    const GP::EGP context(1, 1);
    *out = {};
    for (const EGPTextLine* line : m_page)
    {
        // Rounded up: in a box a fraction too small, the line would wrap once more or lose its last row.
        const Gdiplus::RectF room = LayoutTextLine(context, *line, m_font, static_cast<float>(maxWidth));
        out->cx = std::max(out->cx, static_cast<LONG>(std::ceil(room.Width)));
        out->cy += static_cast<LONG>(std::ceil(room.Height));
    }
}

void CEStatic::UpdateScroll()
{
    ModifyStyle(0, WS_VSCROLL | SS_NOTIFY);
    ShowScrollBar(m_hWnd, SB_VERT, TRUE);
    m_scroll.Attach(this, ScrollMode::Plain);
    RefreshNcFrame(*this);

    const CSize client = GetClientRect().Size();
    CSize page;
    MeasurePage(&page, client.cx);
    if (page.cy > client.cy)
    {
        SCROLLINFO info = VerticalScrollInfo(m_hWnd);
        info.nMin = 0;
        info.nMax = page.cy - client.cy + kScrollOverrun;
        // The last position is a step short of the maximum, so a longer step would keep the last line out of reach.
        info.nPage = std::clamp(static_cast<int>(m_font.size * kLineSpacing * WheelScrollLines()), 1, kScrollOverrun);
        SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    }
    Invalidate();
}

void CEStatic::Init()
{
    const DWORD style = GetStyle();
    if (g_bEScrollWnd && (style & (WS_VSCROLL | WS_HSCROLL)) != 0)
        m_scroll.Attach(this, ScrollMode::Plain);

    FillFontFromOwner();
    m_font.hAlign = style & SS_CENTER  ? Gdiplus::StringAlignmentCenter
                    : style & SS_RIGHT ? Gdiplus::StringAlignmentFar
                                       : Gdiplus::StringAlignmentNear;
    RequestSkin(SkinKind::Static);
    if (m_page.IsEmpty())
        SetText(GetWindowText());
    else
        PublishText();
}

void CEStatic::OnPaint()
{
    const CPaintDC dc(this);
    GP::EGP context(m_hWnd, m_smoothing);
    Draw(context);
    context.Flush(dc);
}

void CEStatic::Draw(GP::EGP& context)
{
    DrawBackground(context);

    Gdiplus::Bitmap* picture = CachedImage();
    context.DrawImage(picture, 0, (context.Height() - ImageSize(picture).cy) / 2);

    const auto icon = LoadImageResource(m_iconId, m_iconKind);
    const int iconWidth = ImageSize(icon.get()).cx;
    context.DrawImage(icon.get(), 0, 0, iconWidth, context.Height());

    if (!m_textHidden && (!picture || m_image->textOverImage))
        DrawPage(context, CRect(m_padding.left + iconWidth, m_padding.top, context.Width() - m_padding.right,
                                context.Height() - m_padding.bottom));
}

void CEStatic::DrawBackground(GP::EGP& context)
{
    const ARGB back = GetColor(Slot::BackNormal);
    const bool seeThrough = AlphaOf(back) == 0 || (GetExStyle() & WS_EX_TRANSPARENT) != 0;
    const ARGB ground = m_rounded ? GetColor(Slot::ExtraNormal) : back;
    if (seeThrough || AlphaOf(ground) == 0)
        context.DrawParentBackground(m_scroll.IsAttached() ? m_scroll.m_hWnd : m_hWnd);
    else
        context.Clear(ground);
    if (m_rounded && !seeThrough)
        context.FillRoundRect(GetColor(Slot::BorderNormal), back, context.Width(), context.Height(), m_radii);
}

void CEStatic::DrawPage(GP::EGP& context, const CRect& box)
{
    const Gdiplus::RectF area = GP::Box(box.left, box.top, box.Width(), box.Height());
    const float pageHeight = MeasureTextPage(context, m_page, m_font, area.Width).Height;

    EGPFont font = m_font;
    font.vAlign = Gdiplus::StringAlignmentNear;
    float offset = 0;
    if (GetStyle() & WS_VSCROLL)
    {
        font.format = (font.format & ~Gdiplus::StringFormatFlagsLineLimit) | Gdiplus::StringFormatFlagsNoClip;
        offset = ScrollOffset(pageHeight, context.Height());
    }

    float top = area.Y + offset + AlignedOffset(m_font.vAlign, std::max(area.Height - pageHeight, 0.0F));
    for (const EGPTextLine* line : m_page)
    {
        if (top >= static_cast<float>(context.Height()))
            break;
        Gdiplus::RectF bounds;
        context.DrawStringF(*line, GetColor(Slot::TextNormal), font, {area.X, top, area.Width, area.Height - offset},
                            &bounds);
        top += bounds.Height;
    }
}

float CEStatic::ScrollOffset(float pageHeight, int clientHeight)
{
    const SCROLLINFO info = VerticalScrollInfo(m_hWnd);
    return info.nMax > 0 ? -(pageHeight - clientHeight / 2.0F) * info.nPos / info.nMax : 0;
}

void CEStatic::OnNcPaint()
{
    if (!m_scroll.IsAttached())
        Default();
    DrawNcFrame(this, ToColorRef(GetColor(Slot::BorderNormal)), ToColorRef(GetColor(Slot::BackNormal)));
}

BOOL CEStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH CEStatic::CtlColor(CDC* dc, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

void CEStatic::OnVScroll(UINT request, UINT position, CWnd* bar)
{
    if (m_scroll.IsAttached())
    {
        SetScrollPos(m_hWnd, SB_VERT, ScrollTarget(VerticalScrollInfo(m_hWnd), request, position), TRUE);
        Invalidate();
    }
    CEWnd::OnVScroll(request, position, bar);
}

BOOL CEStatic::OnMouseWheel(UINT keys, short delta, CPoint point)
{
    if (m_scroll.IsAttached() && delta != 0)
        PostMessage(WM_VSCROLL, delta < 0 ? SB_LINEDOWN : SB_LINEUP);
    return CEWnd::OnMouseWheel(keys, delta, point);
}

void CEStatic::OnTimer(UINT_PTR id)
{
    if (id == kShowTimer || id == kHideTimer || id == kShowTextTimer)
    {
        KillTimer(id);
        if (id == kShowTextTimer)
            SetTextHidden(false);
        else
            ShowWindow(id == kShowTimer ? SW_SHOW : SW_HIDE);
    }
    CEWnd::OnTimer(id);
}

LRESULT CEStatic::OnSetText(WPARAM, LPARAM text)
{
    SetText(reinterpret_cast<const char*>(text));
    return TRUE;
}

// For the messages on which the static class's own procedure paints the text at once, in its own way.
LRESULT CEStatic::BypassStaticClass(WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(m_hWnd, GetCurrentMessage()->message, wParam, lParam);
}
