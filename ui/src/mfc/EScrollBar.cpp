#include "mfc/EScrollBar.h"

#include "mfc/ButtonMouse.h"
#include "mfc/CornerRegion.h"
#include "mfc/gdiplus/EGPImage.h"

#include <utility>

int g_nEScrollBmpV1 = 0;
int g_nEScrollBmpV2 = 0;
int g_nEScrollBmpH1 = 0;
int g_nEScrollBmpH2 = 0;

namespace
{
constexpr int kThumbInset = 4; // from the bar's long sides
constexpr int kVerticalCap = 10;
constexpr int kHorizontalCap = 20;
constexpr ARGB kPlainOutline = 0xFFE6E6E6;
constexpr ARGB kPlainThumb = 0xFFBCBCBC;

int At96Dpi(int pixels)
{
    return static_cast<int>(pixels * EGPDpiFactor());
}
} // namespace

BEGIN_MESSAGE_MAP(CEScrollBar, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_MOUSEWHEEL, &CEScrollBar::OnWheel)
END_MESSAGE_MAP()

bool CEScrollBar::Create(CWnd* target, const Options& options)
{
    constexpr UINT kNoId = 0xFFFF;
    if (!target)
        return false;
    m_target = target;
    m_options = options;

    const int normal = options.vertical ? g_nEScrollBmpV1 : g_nEScrollBmpH1;
    const int active = options.vertical ? g_nEScrollBmpV2 : g_nEScrollBmpH2;
    if (normal != 0 && active != 0)
    {
        m_normalImage = LoadBitmapResource(normal);
        m_activeImage = LoadBitmapResource(active);
    }

    // Keeps the native bar from painting over this one.
    target->ModifyStyle(0, WS_CLIPSIBLINGS);
    const bool inControl = options.mode == ScrollMode::BarsInControl;
    const DWORD clipping = inControl || options.mode == ScrollMode::ListUnclipped ? 0 : WS_CLIPSIBLINGS;
    if (!CreateEx(WS_EX_TOPMOST, "Static", options.vertical ? "BV_SCROLL" : "BH_SCROLL",
                  WS_CHILD | SS_NOTIFY | clipping, CRect(), inControl ? target : target->GetParent(), kNoId))
        return false;
    Update();
    return true;
}

bool CEScrollBar::Update()
{
    if (!m_hWnd || !m_target)
        return false;

    const bool shown = (GetStyle() & WS_VISIBLE) != 0;
    std::optional<CRect> rect = WantedScreenRect();
    if (!rect)
    {
        if (shown)
            ShowWindow(SW_HIDE);
        return false;
    }

    const bool moves = !shown || *rect != GetWindowRect();
    if (moves)
    {
        GetParent()->ScreenToClient(&*rect);
        SetWindowPos(HWND_TOP, rect->left, rect->top, rect->Width(), rect->Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
        if (const int corner = m_options.cornerSize; m_options.vertical && corner > 0)
            SetWindowRgn(CreateCornerRegion(rect->Width(), rect->Height(), {0, corner, 0, corner}), true);
    }
    Invalidate(false);
    return moves;
}

std::optional<SCROLLBARINFO> CEScrollBar::NativeBar() const
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if ((m_target->GetStyle() & (m_options.vertical ? WS_VSCROLL : WS_HSCROLL)) == 0 ||
        !GetScrollBarInfo(*m_target, m_options.vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info))
        return std::nullopt;
    return info;
}

std::optional<CRect> CEScrollBar::WantedScreenRect() const
{
    if (const auto native = NativeBar())
        return native->rcScrollBar;
    if (!m_options.vertical || m_options.mode != ScrollMode::AlwaysVertical)
        return std::nullopt;
    CRect edge = m_target->GetWindowRect();
    edge.left = edge.right - At96Dpi(GetSystemMetrics(SM_CXVSCROLL));
    return edge;
}

ScrollGeometry CEScrollBar::Geometry() const
{
    const SCROLLBARINFO native = NativeBar().value_or(SCROLLBARINFO{});
    return ScrollGeometry::FromNative(Along(GetClientRect().BottomRight()), native.xyThumbTop, native.xyThumbBottom,
                                      GetSystemMetrics(m_options.vertical ? SM_CYVSCROLL : SM_CXHSCROLL));
}

CPoint CEScrollBar::ThumbCentre() const
{
    const ScrollGeometry geometry = Geometry();
    CPoint centre = GetClientRect().CenterPoint();
    (m_options.vertical ? centre.y : centre.x) = (geometry.thumbStart + geometry.thumbEnd) / 2;
    return centre;
}

void CEScrollBar::OnPaint()
{
    const CPaintDC dc(this);
    GP::EGP context(m_hWnd, Gdiplus::SmoothingModeHighQuality);
    context.Clear(kOpaqueWhite);
    if (m_normalImage && m_activeImage)
        DrawImageThumb(context, Geometry());
    else
        DrawPlainThumb(context, Geometry());
    context.Flush(dc);
}

BOOL CEScrollBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CEScrollBar::DrawImageThumb(GP::EGP& context, const ScrollGeometry& geometry)
{
    constexpr int kTopGap = 2;
    Gdiplus::Bitmap* image = m_hovering || m_drag ? m_activeImage.get() : m_normalImage.get();
    const int thickness = Across({context.Width(), context.Height()});
    const int side = kThumbInset + thickness - At96Dpi(thickness);
    const int length = geometry.thumbEnd - geometry.thumbStart;
    if (m_options.vertical)
        context.DrawImageTempVertical(image, side, geometry.thumbStart + kTopGap, length - kTopGap, kVerticalCap,
                                      kVerticalCap);
    else
        context.DrawImageTemp(image, geometry.thumbStart, side, length, kHorizontalCap, kHorizontalCap);
}

void CEScrollBar::DrawPlainThumb(GP::EGP& context, const ScrollGeometry& geometry)
{
    context.DrawRect(1, kPlainOutline, 0, 0, context.Width(), context.Height());
    const int start = geometry.thumbStart + 1;
    const int length = geometry.thumbEnd - geometry.thumbStart - (m_options.bordered ? 0 : 2);
    const int thickness = Across({context.Width(), context.Height()}) - 2 * kThumbInset;
    if (m_options.vertical)
        context.FillRect(kPlainThumb, kThumbInset, start, thickness, length);
    else
        context.FillRect(kPlainThumb, start, kThumbInset, length, thickness);
}

void CEScrollBar::OnLButtonDown(UINT, CPoint point)
{
    const ScrollGeometry::Area area = Geometry().AreaAt(Along(point));
    if (area == ScrollGeometry::Area::Thumb)
        return BeginDrag(point);
    m_target->SendMessage(ScrollMessage(), area == ScrollGeometry::Area::PageBefore ? SB_PAGEUP : SB_PAGEDOWN);
    m_target->SetFocus();
}

void CEScrollBar::BeginDrag(CPoint point)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(*m_target, m_options.vertical ? SB_VERT : SB_HORZ, &info);
    SetCapture();
    m_drag = {Along(point), info.nPos, info.nMin, info.nMax, Geometry().trackLength};
}

void CEScrollBar::OnMouseMove(UINT, CPoint point)
{
    if (m_drag)
        m_target->PostMessage(ScrollMessage(), MAKEWPARAM(SB_THUMBTRACK, m_drag->PositionAt(Along(point))));
    if (!std::exchange(m_hovering, true))
    {
        TrackMouseLeave(m_hWnd);
        Invalidate(false);
    }
}

void CEScrollBar::OnLButtonUp(UINT, CPoint point)
{
    if (!m_drag)
        return;
    const int position = m_drag->PositionAt(Along(point));
    ReleaseCapture();
    if (m_options.mode == ScrollMode::Plain)
    {
        m_target->SendMessage(ScrollMessage(), MAKEWPARAM(SB_THUMBPOSITION, position));
        m_target->SendMessage(ScrollMessage(), MAKEWPARAM(SB_ENDSCROLL, position));
        m_target->SetFocus();
    }
}

void CEScrollBar::OnMouseLeave()
{
    m_hovering = false;
    Invalidate(false);
}

void CEScrollBar::OnCaptureChanged(CWnd*)
{
    m_drag.reset();
    Invalidate(false);
}

LRESULT CEScrollBar::OnWheel(WPARAM wParam, LPARAM lParam)
{
    m_target->PostMessage(WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

void CEScrollBarList::BeginDrag(CPoint)
{
    CPoint centre = ThumbCentre();
    ClientToScreen(&centre);
    const LPARAM point = MAKELPARAM(centre.x, centre.y);
    const LRESULT hit = m_target->SendMessage(WM_NCHITTEST, 0, point);
    if (hit != (m_options.vertical ? HTVSCROLL : HTHSCROLL))
        return;

    m_target->SetFocus();
    m_target->SendMessage(WM_NCMOUSEMOVE, hit, point);
    m_target->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetAncestor(m_hWnd, GA_ROOT)),
                          MAKELPARAM(hit, WM_LBUTTONDOWN));
    m_target->SendMessage(WM_NCLBUTTONDOWN, hit, point);
}
