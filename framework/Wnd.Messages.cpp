// The way of a message to its handler, and reflection to the control that sent it.

#include "Wnd.h"
#include "Menu.h"
#include "WindowBinder.h"

namespace
{
constexpr UINT kFromAccelerator = 1;

// The number under which message maps list the message.
UINT MapKey(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC ? kAnyCtlColor : message;
}

// The first bound descendant for which `test` holds.
HWND FindBoundDescendant(HWND parent, const std::function<bool(HWND)>& test)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (CWnd::FromHandlePermanent(child) && test(child))
            return child;
        if (const HWND deeper = FindBoundDescendant(child, test))
            return deeper;
    }
    return nullptr;
}
} // namespace

CWnd* MessageMap::Window(Parameter handle)
{
    return CWnd::FromHandle(handle);
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = m_hWnd;
    CMessageCall call{.message = message, .wParam = wParam, .lParam = lParam};
    bool handled = false;
    if (message == WM_COMMAND)
        handled = OnCommand(wParam, lParam);
    else if (message == WM_NOTIFY)
        handled = lParam && OnNotify(wParam, lParam, &call.result);
    else
        handled = RouteMessage(MapKey(message), call);

    // A handler that let the message go on may still have destroyed the window, and the object with it.
    if (handled || FromHandlePermanent(window) != this)
        return call.result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_previousProc ? CallWindowProc(m_previousProc, m_hWnd, message, wParam, lParam) : 0;
}

const MSG* CWnd::GetCurrentMessage()
{
    return &CWindowBinder::Get().CurrentMessage();
}

LRESULT CWnd::Default()
{
    const MSG current = *GetCurrentMessage();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND window = m_hWnd;
    const auto control = reinterpret_cast<HWND>(lParam);
    CMessageCall call{WM_COMMAND, wParam, lParam, HIWORD(wParam), LOWORD(wParam)};
    if (!control && call.code == kFromAccelerator)
        call.code = 0;
    return Reflect(control, &call.result, WM_COMMAND, wParam, lParam) || !::IsWindow(window) ||
           RouteMessage(WM_COMMAND, call);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const HWND window = m_hWnd;
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (Reflect(header.hwndFrom, result, WM_NOTIFY, wParam, lParam) || !::IsWindow(window))
        return TRUE;

    // A tool tip puts its tool's id into idFrom, so the window's own id is the one to trust.
    const auto id = static_cast<UINT>(header.hwndFrom ? ::GetDlgCtrlID(header.hwndFrom) : header.idFrom);
    CMessageCall call{WM_NOTIFY, wParam, lParam, header.code, id, *result};
    const bool handled = RouteMessage(WM_NOTIFY, call);
    *result = call.result;
    // What a reflected handler answered stands, even though it let the parent look as well.
    return handled || *result != 0;
}

bool CWnd::Reflect(HWND control, LRESULT* result, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = FromHandlePermanent(control);
    return object && object->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CMessageCall call{.message = message, .wParam = wParam, .lParam = lParam};
    if (message == WM_COMMAND)
        call.code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        call.code = reinterpret_cast<const NMHDR*>(lParam)->code;

    const UINT key = MapKey(message);
    const bool handled = RouteMessage(kReflected + key, call);
    if (result)
        *result = call.result;
    return handled && (key != kAnyCtlColor || call.result != 0);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const HWND sender = ::GetSafeHwnd(control);
    LRESULT brush = 0;
    if (!Reflect(sender, &brush, WM_CTLCOLORMSGBOX + kind, reinterpret_cast<WPARAM>(dc->m_hDC),
                 reinterpret_cast<LPARAM>(sender)))
        brush = Default();
    return reinterpret_cast<HBRUSH>(brush);
}

void CWnd::OnDrawItem(int id, DRAWITEMSTRUCT* item)
{
    CMenu* const menu =
        item->CtlType == ODT_MENU ? CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(item->hwndItem)) : nullptr;
    LRESULT ignored = 0;
    if (menu)
        menu->DrawItem(item);
    else if (!Reflect(item->hwndItem, &ignored, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(item)))
        Default();
}

void CWnd::OnMeasureItem(int id, MEASUREITEMSTRUCT* item)
{
    // The message names its control by id alone, and a list that has moved into a container still sends it here.
    const auto measures = [&](HWND control) {
        LRESULT ignored = 0;
        return ::GetDlgCtrlID(control) == static_cast<int>(item->CtlID) &&
               Reflect(control, &ignored, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(item));
    };
    if (CMenu* const menu = CMenu::FromItem(*item))
        menu->MeasureItem(item);
    else if (item->CtlType == ODT_MENU || !FindBoundDescendant(m_hWnd, measures))
        Default();
}
