// A window's life: finding, creating, subclassing and destroying it.

#include "Wnd.h"

#include "ToolTipCtrl.h"
#include "WinApp.h"
#include "WindowBinder.h"

namespace
{
const char* PlainClass()
{
    WNDCLASS plain{};
    plain.style = CS_DBLCLKS;
    plain.lpfnWndProc = DefWindowProc;
    plain.hInstance = AfxGetInstanceHandle();
    plain.hCursor = LoadCursor(nullptr, IDC_ARROW);
    plain.lpszClassName = "QUARN::Wnd";
    AfxRegisterClass(&plain);
    return plain.lpszClassName;
}

// Stops at the first window that the user could switch to, and answers the last active popup of its family.
BOOL CALLBACK FindLastActive(HWND window, LPARAM found)
{
    const HWND popup = GetLastActivePopup(GetAncestor(window, GA_ROOTOWNER));
    const bool isAccessory = GetWindowLong(window, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    if (isAccessory || !IsWindowVisible(window) || !IsWindowVisible(popup) || !IsWindowEnabled(popup))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = popup;
    return FALSE;
}

// A thread has no active window while the user is in another program, as is likely at the end of long work. A box
// without an owner would then leave the dialog that waits for it open to clicks.
HWND LastActiveWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindLastActive, reinterpret_cast<LPARAM>(&found));
    return found;
}
} // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_previousProc)
        CWindowBinder::Get().Release(*this);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    CWnd* const bound = FromHandlePermanent(window);
    return bound ? bound : CWindowBinder::Get().StandInFor(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return CWindowBinder::Get().Find(window);
}

CWnd* CWnd::GetSafeOwner(const CWnd* parent)
{
    if (::IsWindow(::GetSafeHwnd(parent)))
        return FromHandle(GetAncestor(*parent, GA_ROOT));

    const CWnd* const main = AfxGetMainWnd();
    if (!main)
        return FromHandle(LastActiveWindow());
    const HWND root = GetAncestor(*main, GA_ROOT);
    const HWND popup = GetLastActivePopup(root);
    const bool isBehindPopup = !::IsWindowEnabled(root) && ::IsWindowVisible(popup);
    return FromHandle(isBehindPopup ? popup : root);
}

BOOL CWnd::Create(const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id)
{
    const CSize size = CRect(rect).Size();
    return CreateEx(exStyle, className, text, style, rect.left, rect.top, size.cx, size.cy, ::GetSafeHwnd(parent),
                    reinterpret_cast<HMENU>(UINT_PTR{id}));
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menuOrId)
{
    CREATESTRUCT wanted{.lpCreateParams = nullptr,
                        .hInstance = AfxGetInstanceHandle(),
                        .hMenu = menuOrId,
                        .hwndParent = parent,
                        .cy = cy,
                        .cx = cx,
                        .y = y,
                        .x = x,
                        .style = static_cast<LONG>(style),
                        .lpszName = text,
                        .lpszClass = className ? className : PlainClass(),
                        .dwExStyle = exStyle};
    const auto create = [&]() -> HWND {
        if (!PreCreateWindow(wanted))
            return nullptr;
        return CreateWindowEx(wanted.dwExStyle, wanted.lpszClass, wanted.lpszName, wanted.style, wanted.x, wanted.y,
                              wanted.cx, wanted.cy, wanted.hwndParent, wanted.hMenu, wanted.hInstance,
                              wanted.lpCreateParams);
    };
    return CreateBound(create) != nullptr;
}

HWND CWnd::CreateBound(const std::function<HWND()>& create)
{
    if (m_previousProc)
        return nullptr;
    InitCommonControls();
    return CWindowBinder::Get().Create(*this, create);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (m_previousProc || !::IsWindow(window) || FromHandlePermanent(window))
        return FALSE;
    CWindowBinder::Get().Bind(*this, window);
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    const HWND window = m_hWnd;
    if (m_previousProc)
        CWindowBinder::Get().Unbind(*this);
    return window;
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::OnNcDestroy()
{
    Default();
    if (AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
    UnsubclassWindow();
    PostNcDestroy();
}

void CWnd::EnableToolTips(bool enable)
{
    if (!enable)
        m_hitTestToolTip.reset();
    else if (!m_hitTestToolTip)
        m_hitTestToolTip = std::make_unique<CHitTestToolTip>();
}

INT_PTR CWnd::OnToolHitTest(CPoint, TOOLINFO*) const
{
    return -1;
}
