#include "mfc/dlg/DDialog.h"

#include "mfc/dlg/QuarnRectTracker.h"
#include "mfc/dlg/SkinFrame.h"
#include "util/QuarnLog.h"

using SkinFrame::ScaleTo96Dpi;

namespace
{
constexpr CSize kDefaultSize{300, 200};
constexpr UINT kInPlace = SWP_NOZORDER | SWP_NOACTIVATE;

CRect WorkAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfo(monitor, &info))
        SystemParametersInfo(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    return info.rcWork;
}

bool IsOnDisplay(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & (WS_VISIBLE | WS_MINIMIZE)) == WS_VISIBLE;
}

// The style bit alone would not do: in a dialog or a radio button it means something else.
bool IsMultiLineEdit(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & ES_MULTILINE) &&
           (SendMessage(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
}

// A window may name another one to have its dialogs centred on.
HWND CenterWindowOf(HWND window)
{
    const auto other = reinterpret_cast<HWND>(window ? SendMessage(window, WM_QUERYCENTERWND, 0, 0) : 0);
    return other ? other : window;
}

CRect ScaleRectTo96Dpi(const CRect& rect)
{
    return {ScaleTo96Dpi(rect.left), ScaleTo96Dpi(rect.top), ScaleTo96Dpi(rect.right), ScaleTo96Dpi(rect.bottom)};
}
} // namespace

IMPLEMENT_DYNAMIC(CDDialog, CBDialog)

BEGIN_MESSAGE_MAP(CDDialog, CBDialog)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SIZING()
    ON_WM_MOVING()
    ON_WM_ENTERSIZEMOVE()
    ON_WM_EXITSIZEMOVE()
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CDDialog::ClippedChildren::ClippedChildren(CWnd& window)
    : m_window(window), m_added(window.ModifyStyle(0, WS_CLIPCHILDREN))
{
}

CDDialog::ClippedChildren::~ClippedChildren()
{
    if (m_added)
        m_window.ModifyStyle(WS_CLIPCHILDREN, 0);
}

CDDialog::CDDialog(UINT templateId, CWnd* parent) : CBDialog(templateId, parent) {}

int CDDialog::OnCreate(CREATESTRUCT* create)
{
    if (CBDialog::OnCreate(create) == -1)
        return -1;

    const int cx = m_initialSize.cx < 0 ? kDefaultSize.cx : m_initialSize.cx;
    const int cy = m_initialSize.cy < 0 ? kDefaultSize.cy : m_initialSize.cy;
    const UINT move = HasFlag(DialogFlag::AtInitialPosition) ? 0 : SWP_NOMOVE | SWP_NOOWNERZORDER;
    SetWindowPos(nullptr, m_initialPosition.x, m_initialPosition.y, cx, cy, kInPlace | SWP_FRAMECHANGED | move);
    return 0;
}

BOOL CDDialog::OnInitDialog()
{
    InitDialogFont();
    CBDialog::OnInitDialog();
    if (m_icon)
    {
        SetIcon(m_icon, true);
        SetIcon(m_icon, false);
    }
    if (IsChild())
        ModifyFlags(0, DialogFlag::SwallowEscape | DialogFlag::SwallowEnter);
    return TRUE;
}

void CDDialog::InitDialogFont()
{
    LOGFONT font{};
    if (HasDialogFont() || !HasFlag(DialogFlag::ScaleFont) || !GetObject(GetFont(), sizeof(font), &font))
        return;
    const int height = ScaleTo96Dpi(font.lfHeight);
    if (height == font.lfHeight)
        return;

    font.lfHeight = height;
    if (auto scaled = std::make_unique<CFont>(); scaled->CreateFontIndirect(&font))
        SetDialogFont(std::move(scaled));
}

void CDDialog::SetDialogFont(std::unique_ptr<CFont> font)
{
    if (!font)
        return;
    m_dialogFont = std::move(font);
    SetFont(*m_dialogFont);
}

void CDDialog::DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;

    // Scaled first, because a control may move into a scroll container as it is subclassed.
    if (CWnd* plain = GetDlgItem(id))
    {
        CRect rect = plain->GetWindowRect();
        ScreenToClient(rect);
        plain->MoveWindow(ScaleRectTo96Dpi(rect));
    }
    ::DDX_Control(exchange, id, control);
    if (const HFONT font = GetFont())
        control.SetFont(font);
}

BOOL CDDialog::CheckAutoCenter()
{
    if (!HasFlag(DialogFlag::AtInitialPosition) && CBDialog::CheckAutoCenter())
    {
        const CPoint position = CalcCenterPos();
        SetWindowPos(nullptr, position.x, position.y, 0, 0, kInPlace | SWP_NOSIZE);
    }
    return FALSE;
}

CPoint CDDialog::CalcCenterPos()
{
    const CSize size = GetWindowRect().Size();
    if (IsChild())
    {
        const CWnd* parent = GetParent();
        const CWnd* centre = FromHandle(CenterWindowOf(parent->m_hWnd));
        CRect reference = centre->GetClientRect();
        centre->ClientToScreen(reference);
        parent->ScreenToClient(reference);
        return CenterWithin(size, reference, parent->GetClientRect());
    }

    if (const HWND owner = CenterWindowOf(GetWindow(m_hWnd, GW_OWNER)); IsOnDisplay(owner))
        return CenterWithin(size, SkinFrame::GetVisibleRect(owner),
                            WorkAreaOf(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)));

    const CRect workArea = WorkAreaOf(MonitorFromWindow(::GetSafeHwnd(AfxGetMainWnd()), MONITOR_DEFAULTTOPRIMARY));
    return CenterWithin(size, workArea, workArea);
}

bool CDDialog::Swallows(const MSG& message) const
{
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP)
        return false;
    if (message.wParam == VK_ESCAPE)
        return HasFlag(DialogFlag::SwallowEscape);
    return message.wParam == VK_RETURN && HasFlag(DialogFlag::SwallowEnter) && !IsMultiLineEdit(message.hwnd);
}

BOOL CDDialog::PreTranslateMessage(MSG* message)
{
    return Swallows(*message) || CBDialog::PreTranslateMessage(message);
}

LRESULT CDDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETFONT && m_dialogFont)
        return reinterpret_cast<LRESULT>(m_dialogFont->GetSafeHandle());
    return CBDialog::WindowProc(message, wParam, lParam);
}

UINT CDDialog::HitTestBorder(CPoint point, const CRect& client)
{
    return HitTestBorderStrips(point, client);
}

UINT CDDialog::HitTestClient(CPoint point)
{
    return HasFlag(DialogFlag::Resizable) ? HitTestBorder(point, GetClientRect()) : 0;
}

bool CDDialog::IsMovablePopup() const
{
    return (GetStyle() & WS_POPUP) != 0 && !IsMaximized() && HasFlag(DialogFlag::DragAnywhere);
}

LRESULT CDDialog::OnNcHitTest(CPoint point)
{
    ScreenToClient(&point);
    if (const BorderGrip* grip = FindBorderGrip(HitTestClient(point)))
        return grip->hitCode;
    return IsMovablePopup() ? HTCAPTION : HTCLIENT;
}

void CDDialog::OnLButtonDown(UINT /*keys*/, CPoint point)
{
    if ((GetStyle() & WS_POPUP) == 0)
        return;

    const UINT hit = HitTestClient(point);
    if (hit & BorderHit::CaptionIcon)
    {
        OnCaptionIconClick();
    }
    else if (hit == 0 && IsMovablePopup())
    {
        ClientToScreen(&point);
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    }
}

void CDDialog::OnNcLButtonDown(UINT /*hitCode*/, CPoint point)
{
    ScreenToClient(&point);
    if (const UINT sides = HitTestClient(point) & BorderHit::Sides)
        TrackResize(point, sides);
    else
        Default();
}

// The band follows what shows of the window; whatever its region hides is added again afterwards.
void CDDialog::TrackResize(CPoint point, UINT sides)
{
    const CRect window = GetWindowRect();
    const CRect visible = SkinFrame::GetVisibleRect(m_hWnd);
    const CSize minimum(m_minimumSize.cx - (window.Width() - visible.Width()),
                        m_minimumSize.cy - (window.Height() - visible.Height()) + GetMinTrackSize().cy);
    CRect band = visible;
    ScreenToClient(band);

    CQuarnRectTracker tracker(band, sides, minimum);
    if (tracker.TrackResize(this, point))
    {
        CRect rect = tracker.m_rect;
        rect.InflateRect(visible.left - window.left, visible.top - window.top, window.right - visible.right,
                         window.bottom - visible.bottom);
        ::MapWindowPoints(m_hWnd, GetAncestor(m_hWnd, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
        const ClippedChildren clipped(*this);
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kInPlace);
    }
    // The band moved without redrawing what it uncovered, also in a drag that was abandoned.
    ::RedrawWindow(::GetDesktopWindow(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDDialog::OnSizing(UINT side, RECT* rect)
{
    ELOG_WARNING("CDDialog::OnSizing", "%s [SIDE: %d] %d, %d, %d, %d", GetRuntimeClass()->m_lpszClassName, int(side),
                 int(rect->left), int(rect->top), int(rect->right), int(rect->bottom));
    if (HasFlag(DialogFlag::Resizable))
        *rect = KeepMinimumSize(*rect, BorderHit::Right | BorderHit::Bottom, m_minimumSize);
    Default();
}

void CDDialog::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    const CRect workArea = WorkAreaOf(MonitorFromPoint(m_lastPosition, MONITOR_DEFAULTTONEAREST));
    limits->ptMaxSize = limits->ptMaxTrackSize = {workArea.Width(), workArea.Height()};
    if (m_minimumSize.cx >= 0)
        limits->ptMinTrackSize.x = m_minimumSize.cx;
    if (m_minimumSize.cy >= 0)
        limits->ptMinTrackSize.y = m_minimumSize.cy;
}

void CDDialog::OnSize(UINT type, int /*cx*/, int /*cy*/)
{
    m_sizeType = type;
    Default();
}

void CDDialog::OnWindowPosChanging(WINDOWPOS* position)
{
    if (!HasFlag(DialogFlag::Showable))
        position->flags &= ~SWP_SHOWWINDOW;
    Default();
    if ((position->flags & SWP_NOMOVE) == 0 && !IsIconic() && !IsZoomed(m_hWnd))
        m_lastPosition = {position->x, position->y};
}

void CDDialog::OnWindowPosChanged(WINDOWPOS* position)
{
    Default();
    if ((position->flags & SWP_NOMOVE) == 0 && !m_inMoveLoop)
        FitWindowToMonitor();
}

void CDDialog::OnEnterSizeMove()
{
    m_inMoveLoop = true;
    Default();
}

void CDDialog::OnMoving(UINT /*side*/, RECT* rect)
{
    if (CRect proposed = *rect; m_inMoveLoop && FitToMonitor(proposed))
    {
        ELOG_WARNING("CDDialog::OnMoving", "#### OnMoving");
        *rect = proposed;
    }
    Default();
}

void CDDialog::OnExitSizeMove()
{
    FitWindowToMonitor();
    m_inMoveLoop = false;
    Default();
}

bool CDDialog::FitToMonitor(CRect& window)
{
    if (!HasFlag(DialogFlag::FollowMonitor) || !m_fitMargin)
        return false;
    const HMONITOR monitor = MonitorFromPoint(window.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (monitor == std::exchange(m_lastMonitor, monitor))
        return false;

    if (!m_fit)
        m_fit.emplace(CSize(ScaleTo96Dpi(m_fitMargin->cx), ScaleTo96Dpi(m_fitMargin->cy)));
    return m_fit->Apply(WorkAreaOf(monitor).Size(), m_minimumSize, window);
}

void CDDialog::FitWindowToMonitor()
{
    if (CRect window = GetWindowRect(); FitToMonitor(window))
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), kInPlace | SWP_NOMOVE);
}

HBRUSH CDDialog::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const bool hasText = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_BTN || kind == CTLCOLOR_STATIC;
    if (!hasText || !control || (control->GetExStyle() & WS_EX_TRANSPARENT) == 0)
        return CBDialog::OnCtlColor(dc, control, kind);

    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

void CDDialog::OnPaint()
{
    if (!m_icon || !IsIconic())
    {
        Default();
        return;
    }

    const CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC));
    const CPoint centre = GetClientRect().CenterPoint();
    DrawIcon(dc, centre.x - GetSystemMetrics(SM_CXICON) / 2, centre.y - GetSystemMetrics(SM_CYICON) / 2, m_icon);
}

HCURSOR CDDialog::OnQueryDragIcon()
{
    return m_icon ? m_icon : CBDialog::OnQueryDragIcon();
}
