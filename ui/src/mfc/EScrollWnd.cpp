#include "mfc/EScrollWnd.h"

#include "mfc/CornerRegion.h"
#include "mfc/EWnd.h"
#include "mfc/NcFrame.h"

#include <algorithm>
#include <utility>

bool g_bEScrollWnd = false;

namespace
{
constexpr char kClassName[] = "QUARN::EScrollWnd";
constexpr UINT_PTR kUpdateTimer = 15;
constexpr ARGB kPlainBorder = 0xFFA0A0A0;

void RegisterContainerClass()
{
    WNDCLASS windowClass{};
    windowClass.style = CS_SAVEBITS;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = kClassName;
    if (!AfxRegisterClass(&windowClass))
    {
        AfxMessageBox("활성화 오류!");
        AfxThrowResourceException();
    }
}

bool IsEdit(HWND window)
{
    char name[sizeof("Edit") + 1] = "";
    GetClassName(window, name, sizeof(name));
    return lstrcmpi(name, "Edit") == 0;
}

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}
} // namespace

IMPLEMENT_DYNAMIC(CEScrollWnd, CWnd)

BEGIN_MESSAGE_MAP(CEScrollWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CEScrollWnd::~CEScrollWnd()
{
    if (CWnd* control = m_target)
    {
        ReleaseControl();
        ::SetParent(*control, m_parent);
    }
}

bool CEScrollWnd::Attach(CWnd* control, ScrollMode mode, DWORD style, DWORD exStyle)
{
    if (IsAttached())
        return true;
    DestroyWindow(); // what an earlier control left behind

    style = style != 0 ? style : control->GetStyle();
    exStyle = exStyle != 0 ? exStyle : control->GetExStyle();
    CWnd* parent = control->GetParent();
    CRect rect = control->GetWindowRect();
    m_parent = ::GetSafeHwnd(parent);
    m_mode = mode;
    m_bordered = HasBorder(*control);
    const bool popup = (exStyle & WS_EX_TOOLWINDOW) != 0;
    if (parent && !popup)
        parent->ScreenToClient(&rect);
    if (!CreateContainer(rect, style, exStyle))
        return false;

    // The control's own WS_VISIBLE counts: its dialog may still be hidden.
    const UINT show = control->GetStyle() & WS_VISIBLE ? SWP_SHOWWINDOW : 0;
    // The system ignores the whole request if the window to go behind is not a sibling.
    SetWindowPos(popup ? HWND_TOPMOST : control->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | show);
    control->SetOwner(control->GetOwner());
    control->ModifyStyle(WS_BORDER | WS_POPUP, WS_CHILD);
    control->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    control->SetParent(this);

    m_target = control;
    SetWindowLongPtr(*control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_oldProc = ExchangeProcedure(*control, ControlProc);

    const bool edit = IsEdit(*control);
    if (!edit || (style & WS_VSCROLL) != 0)
        m_vBar = CreateBar(true);
    if (!edit || (style & WS_HSCROLL) != 0)
        m_hBar = CreateBar(false);
    control->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

bool CEScrollWnd::CreateContainer(const CRect& rect, DWORD style, DWORD exStyle)
{
    RegisterContainerClass();
    const bool popup = (exStyle & WS_EX_TOOLWINDOW) != 0;
    const bool tabStop = (style & WS_TABSTOP) != 0;
    return CreateEx((exStyle & ~WS_EX_CLIENTEDGE) | (popup ? WS_EX_TOPMOST : 0) | (tabStop ? WS_EX_CONTROLPARENT : 0),
                    kClassName, "",
                    (popup ? WS_POPUP : WS_CHILD) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (style & WS_TABSTOP), rect.left,
                    rect.top, rect.Width(), rect.Height(), m_parent, nullptr);
}

std::unique_ptr<CEScrollBar> CEScrollWnd::CreateBar(bool vertical)
{
    const bool list = m_mode == ScrollMode::List || m_mode == ScrollMode::ListUnclipped;
    auto bar = list ? std::make_unique<CEScrollBarList>() : std::make_unique<CEScrollBar>();
    const int corner = std::max(vertical ? m_radii.topRight : m_radii.bottomLeft, m_radii.bottomRight);
    if (!bar->Create(m_target, {vertical, m_mode, corner, m_bordered}))
        bar.reset();
    return bar;
}

void CEScrollWnd::ReleaseControl()
{
    ExchangeProcedure(*m_target, m_oldProc);
    SetWindowLongPtr(*m_target, GWLP_USERDATA, 0);
    m_target = nullptr;
    m_vBar.reset();
    m_hBar.reset();
}

void CEScrollWnd::UpdateBars()
{
    for (CEScrollBar* bar : {m_vBar.get(), m_hBar.get()})
    {
        if (bar)
            bar->Update();
    }
}

void CEScrollWnd::ShowBar(int bar, bool show)
{
    if (!(bar == SB_VERT ? m_vBar : m_hBar))
        return;
    ShowScrollBar(*m_target, bar, show);
    UpdateBars();
}

// From the container's edge to the control's.
CSize CEScrollWnd::Inset() const
{
    const int rounding = IsRounded() ? 1 : 0;
    if (!m_bordered)
        return {rounding, rounding};
    return {GetSystemMetrics(SM_CXBORDER) + rounding, GetSystemMetrics(SM_CYBORDER) + rounding};
}

LRESULT CALLBACK CEScrollWnd::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* container = reinterpret_cast<CEScrollWnd*>(GetWindowLongPtr(control, GWLP_USERDATA));
    return AfxGuardCallback(LRESULT{0}, [&] { return container->OnControlMessage(message, wParam, lParam); });
}

LRESULT CEScrollWnd::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCMOUSELEAVE || (message == WM_KEYUP && wParam == VK_TAB) || (message == WM_VSCROLL && !m_vBar) ||
        (message == WM_HSCROLL && !m_hBar))
        return 0;

    HWND control = *m_target;
    const WNDPROC procedure = m_oldProc;
    auto* sizes = message == WM_NCCALCSIZE && wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam) : nullptr;
    const LONG bottom = sizes ? sizes->rgrc[0].bottom : 0;
    if (message == WM_NCDESTROY)
    {
        // A window cannot destroy its parent from here, so the timer does that.
        ReleaseControl();
        ShowWindow(SW_HIDE);
        SetTimer(kUpdateTimer, 1);
    }

    const LRESULT result = CallWindowProc(procedure, control, message, wParam, lParam);
    // The message may have ended the control, and this object with it.
    if (GetWindowLongPtr(control, GWLP_USERDATA) != reinterpret_cast<LONG_PTR>(this))
        return result;

    if (sizes && !m_target->SendMessage(WM_ESKIN_NCCALCSIZE, wParam, lParam) && !m_hBar)
        sizes->rgrc[0].bottom = bottom; // no room for a native bar that nothing covers
    FollowControl(message, wParam, lParam);
    return result;
}

void CEScrollWnd::FollowControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
    case WM_MOUSEWHEEL:
        SetTimer(kUpdateTimer, 1);
        break;
    case WM_ESKIN_SETCOLOR:
        Invalidate();
        break;
    case WM_SIZE:
        TrimControlRegion();
        UpdateBars();
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        UpdateBars();
        break;
    case WM_SHOWWINDOW:
        ShowWindow(wParam ? SW_SHOWNA : SW_HIDE);
        break;
    case WM_WINDOWPOSCHANGING:
        RedirectPlacement(*reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    default:
        break;
    }
}

// The container goes where the control was asked to, and the control fills it.
void CEScrollWnd::RedirectPlacement(WINDOWPOS& placement)
{
    constexpr UINT kStays = SWP_NOMOVE | SWP_NOSIZE;
    const UINT request = placement.flags & (kStays | SWP_SHOWWINDOW | SWP_HIDEWINDOW);
    if (request != kStays)
        SetWindowPos(nullptr, placement.x, placement.y, placement.cx, placement.cy,
                     request | SWP_NOZORDER | SWP_NOACTIVATE);

    const CSize inset = Inset();
    placement.x = inset.cx;
    placement.y = inset.cy;
    placement.cx = std::max<int>(placement.cx - 2 * inset.cx, 0);
    placement.cy = std::max<int>(placement.cy - 2 * inset.cy, 0);
    placement.flags |= SWP_NOZORDER; // it stays under the bars
}

// Keeps the control's square corners off the container's round ones.
void CEScrollWnd::TrimControlRegion()
{
    const CSize size = m_target->GetWindowRect().Size();
    if (!IsRounded() || size.cx < 1 || size.cy < 1)
        return;
    m_target->SetWindowRgn(CreateCornerRegion(size.cx, size.cy, m_radii), true);
}

BOOL CEScrollWnd::PreTranslateMessage(MSG* message)
{
    if (!IsAttached() || (message->message != WM_KEYDOWN && message->message != WM_KEYUP) || message->wParam != VK_TAB)
        return CWnd::PreTranslateMessage(message);

    if (message->message == WM_KEYDOWN)
    {
        if (HWND next = GetNextDlgTabItem(m_parent, *m_target, GetKeyState(VK_SHIFT) < 0))
            ::SetFocus(next);
    }
    return TRUE;
}

LRESULT CEScrollWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (IsAttached() ? message : WM_NULL)
    {
    case WM_NCPAINT:
        return 0;
    case WM_NCACTIVATE:
    case WM_NCHITTEST:
        return m_target->SendMessage(message, wParam, lParam);
    case WM_SETFOCUS:
        m_target->SetFocus();
        return 0;
    case WM_GETFONT:
    case WM_COMMAND:
    case WM_NOTIFY:
        return ::SendMessage(m_parent, message, wParam, lParam);
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CEScrollWnd::OnEraseBkgnd(CDC* dc)
{
    if (!IsAttached() || (m_target->GetExStyle() & WS_EX_TRANSPARENT) != 0)
        return TRUE;

    ARGB border = QuerySkinColor(*m_target, Skin::Slot::BorderNormal, kPlainBorder);
    if (::GetFocus() == *m_target)
        border = QuerySkinColor(*m_target, Skin::Slot::BorderPressed, border);

    GP::EGP context(m_hWnd, Gdiplus::SmoothingModeAntiAlias);
    context.Clear(QuerySkinColor(*m_target, Skin::Slot::BackNormal, kOpaqueWhite));
    if (m_bordered)
        DrawBorder(context, border, m_radii);
    context.Flush(*dc);
    return TRUE;
}

void CEScrollWnd::OnSize(UINT, int cx, int cy)
{
    if (IsRounded() && cx >= 1 && cy >= 1)
        SetWindowRgn(CreateCornerRegion(cx, cy, m_radii), true);
    Invalidate(); // the border has moved
}

void CEScrollWnd::OnPaint()
{
    const CPaintDC validated(this);
    UpdateBars();
}

void CEScrollWnd::OnTimer(UINT_PTR id)
{
    KillTimer(id);
    if (IsAttached())
        UpdateBars();
    else
        DestroyWindow();
}
