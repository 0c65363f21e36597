#pragma once

// The entries of a message map. Each shows the signature its handler must have; any other does not compile.
// A handler that the entry does not name is given as &CMyWindow::OnSomething.
// Do not include <windowsx.h>: its macros collide with the framework's member names.

#include "CmdTarget.h"
#include "DC.h"

#include <commctrl.h>

class CWnd;

// A control's map sees what the control told its parent under the message's number plus this.
constexpr UINT kReflected = 0xBC00;
// The seven WM_CTLCOLOR... messages share one entry.
constexpr UINT kAnyCtlColor = 0x0019;

// Sent to a modal window while its loop has nothing to do; lParam counts, and a non-zero answer asks for more.
constexpr UINT WM_KICKIDLE = 0x036A;
// Asks a window for another window (HWND) to centre its dialogs on.
constexpr UINT WM_QUERYCENTERWND = 0x036B;

namespace MessageMap
{
// Calls a handler and stores what it returns as the message's result.
template <class Class, class Signature, class... Arguments>
bool Call(CCmdTarget& target, CMessageCall& call, Signature Class::*handler, Arguments&&... arguments)
{
    const auto invoke = [&] { return (static_cast<Class&>(target).*handler)(std::forward<Arguments>(arguments)...); };
    if constexpr (std::is_void_v<decltype(invoke())>)
        invoke();
    else if constexpr (std::is_pointer_v<decltype(invoke())>)
        call.result = reinterpret_cast<LRESULT>(invoke());
    else
        call.result = static_cast<LRESULT>(invoke());
    return true;
}

// Calls a handler that returns whether it took the message.
template <class Class, class Signature, class... Arguments>
bool Ask(CCmdTarget& target, CMessageCall&, Signature Class::*handler, Arguments&&... arguments)
{
    return (static_cast<Class&>(target).*handler)(std::forward<Arguments>(arguments)...);
}

// A message parameter, as whatever number or pointer the handler declares.
struct Parameter
{
    LPARAM value;

    template <class T>
    operator T() const
    {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(value);
        else
            return static_cast<T>(value);
    }
};

// The device context in wParam, for the length of the call.
struct LentDC
{
    explicit LentDC(const CMessageCall& call) : dc(reinterpret_cast<HDC>(call.wParam)) {}
    operator CDC*() { return &dc; }

    CDC dc;
};

inline Parameter W(const CMessageCall& call)
{
    return {static_cast<LPARAM>(call.wParam)};
}

inline Parameter L(const CMessageCall& call)
{
    return {call.lParam};
}

CWnd* Window(Parameter handle);
} // namespace MessageMap

// clang-format off

#define MAP_ENTRY(message, code, firstId, lastId, How, handler, Signature, ...)                                        \
    {message, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId),                          \
     [](CCmdTarget& mapTarget, CMessageCall& call) {                                                                   \
         using namespace MessageMap;                                                                                   \
         return MessageMap::How<ThisClass, Signature>(mapTarget, call, handler __VA_OPT__(,) __VA_ARGS__);             \
     }},
#define MAP_MESSAGE(message, name, ...) MAP_ENTRY(message, 0, 0, 0, Call, &ThisClass::name, __VA_ARGS__)
#define MAP_MOUSE(message, name) MAP_MESSAGE(message, name, void(UINT, CPoint), W(call), CPoint(call.lParam))
#define MAP_KEY(message, name)                                                                                         \
    MAP_MESSAGE(message, name, void(UINT, UINT, UINT), W(call), LOWORD(call.lParam), HIWORD(call.lParam))
#define MAP_SCROLL(message, name)                                                                                      \
    MAP_MESSAGE(message, name, void(UINT, UINT, CWnd*), LOWORD(call.wParam), HIWORD(call.wParam), Window(L(call)))

#define ON_MESSAGE(message, handler)                                                                                   \
    MAP_ENTRY(message, 0, 0, 0, Call, handler, LRESULT(WPARAM, LPARAM), call.wParam, call.lParam)
// A message whose handler needs neither parameter; the answer is 0.
#define ON_MESSAGE_VOID(message, handler) MAP_ENTRY(message, 0, 0, 0, Call, handler, void())

// Commands and notifications, in the parent. An _EX handler returns whether it took the message.
#define ON_CONTROL(code, id, handler) MAP_ENTRY(WM_COMMAND, code, id, id, Call, handler, void())
#define ON_COMMAND(id, handler) ON_CONTROL(0, id, handler)
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_COMMAND_RANGE(first, last, handler) MAP_ENTRY(WM_COMMAND, 0, first, last, Call, handler, void(UINT), call.id)
#define ON_NOTIFY(code, id, handler)                                                                                   \
    MAP_ENTRY(WM_NOTIFY, code, id, id, Call, handler, void(NMHDR*, LRESULT*), L(call), &call.result)
// The id is the sending window's, so 0 for a tool tip.
#define ON_NOTIFY_EX_RANGE(code, first, last, handler)                                                                 \
    MAP_ENTRY(WM_NOTIFY, code, first, last, Ask, handler, BOOL(UINT, NMHDR*, LRESULT*), call.id, L(call), &call.result)
#define ON_NOTIFY_EX(code, id, handler) ON_NOTIFY_EX_RANGE(code, id, id, handler)

// The same in the control, which sees them first. When an _EX handler returns FALSE the parent sees them too.
#define ON_CONTROL_REFLECT_EX(code, handler) MAP_ENTRY(kReflected + WM_COMMAND, code, 0, 0, Ask, handler, BOOL())
#define ON_NOTIFY_REFLECT(code, handler)                                                                               \
    MAP_ENTRY(kReflected + WM_NOTIFY, code, 0, 0, Call, handler, void(NMHDR*, LRESULT*), L(call), &call.result)
#define ON_NOTIFY_REFLECT_EX(code, handler)                                                                            \
    MAP_ENTRY(kReflected + WM_NOTIFY, code, 0, 0, Ask, handler, BOOL(NMHDR*, LRESULT*), L(call), &call.result)
#define ON_WM_DRAWITEM_REFLECT() MAP_MESSAGE(kReflected + WM_DRAWITEM, DrawItem, void(DRAWITEMSTRUCT*), L(call))
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
    MAP_MESSAGE(kReflected + WM_MEASUREITEM, MeasureItem, void(MEASUREITEMSTRUCT*), L(call))
// Gets the CTLCOLOR_ kind. A null brush leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    MAP_MESSAGE(kReflected + kAnyCtlColor, CtlColor, HBRUSH(CDC*, UINT), LentDC(call), call.message - WM_CTLCOLORMSGBOX)

// Life, place and size
#define ON_WM_NCCREATE() MAP_MESSAGE(WM_NCCREATE, OnNcCreate, BOOL(CREATESTRUCT*), L(call))
#define ON_WM_CREATE() MAP_MESSAGE(WM_CREATE, OnCreate, int(CREATESTRUCT*), L(call))
#define ON_WM_CLOSE() MAP_MESSAGE(WM_CLOSE, OnClose, void())
#define ON_WM_DESTROY() MAP_MESSAGE(WM_DESTROY, OnDestroy, void())
#define ON_WM_NCDESTROY() MAP_MESSAGE(WM_NCDESTROY, OnNcDestroy, void())
#define ON_WM_SIZE()                                                                                                   \
    MAP_MESSAGE(WM_SIZE, OnSize, void(UINT, int, int), W(call), LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_MOVING() MAP_MESSAGE(WM_MOVING, OnMoving, void(UINT, RECT*), W(call), L(call))
#define ON_WM_SIZING() MAP_MESSAGE(WM_SIZING, OnSizing, void(UINT, RECT*), W(call), L(call))
#define ON_WM_ENTERSIZEMOVE() MAP_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove, void())
#define ON_WM_EXITSIZEMOVE() MAP_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove, void())
#define ON_WM_GETMINMAXINFO() MAP_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo, void(MINMAXINFO*), L(call))
#define ON_WM_WINDOWPOSCHANGING() MAP_MESSAGE(WM_WINDOWPOSCHANGING, OnWindowPosChanging, void(WINDOWPOS*), L(call))
#define ON_WM_WINDOWPOSCHANGED() MAP_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged, void(WINDOWPOS*), L(call))
#define ON_WM_NCCALCSIZE() MAP_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize, void(BOOL, NCCALCSIZE_PARAMS*), W(call), L(call))

// Painting
#define ON_WM_PAINT() MAP_MESSAGE(WM_PAINT, OnPaint, void())
#define ON_WM_NCPAINT() MAP_MESSAGE(WM_NCPAINT, OnNcPaint, void())
#define ON_WM_ERASEBKGND() MAP_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd, BOOL(CDC*), LentDC(call))
#define ON_WM_SYSCOLORCHANGE() MAP_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange, void())
#define ON_WM_QUERYDRAGICON() MAP_MESSAGE(WM_QUERYDRAGICON, OnQueryDragIcon, HCURSOR())
#define ON_WM_DRAWITEM() MAP_MESSAGE(WM_DRAWITEM, OnDrawItem, void(int, DRAWITEMSTRUCT*), W(call), L(call))
#define ON_WM_MEASUREITEM() MAP_MESSAGE(WM_MEASUREITEM, OnMeasureItem, void(int, MEASUREITEMSTRUCT*), W(call), L(call))
#define ON_WM_CTLCOLOR()                                                                                               \
    MAP_MESSAGE(kAnyCtlColor, OnCtlColor, HBRUSH(CDC*, CWnd*, UINT), LentDC(call), Window(L(call)),                    \
                call.message - WM_CTLCOLORMSGBOX)

// Mouse
#define ON_WM_MOUSEMOVE() MAP_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() MAP_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() MAP_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() MAP_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_NCLBUTTONDOWN() MAP_MOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_MOUSELEAVE() MAP_MESSAGE(WM_MOUSELEAVE, OnMouseLeave, void())
#define ON_WM_CAPTURECHANGED() MAP_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged, void(CWnd*), Window(L(call)))
#define ON_WM_NCHITTEST() MAP_MESSAGE(WM_NCHITTEST, OnNcHitTest, LRESULT(CPoint), CPoint(call.lParam))
#define ON_WM_MOUSEWHEEL()                                                                                             \
    MAP_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel, BOOL(UINT, short, CPoint), LOWORD(call.wParam),                           \
                GET_WHEEL_DELTA_WPARAM(call.wParam), CPoint(call.lParam))
#define ON_WM_SETCURSOR()                                                                                              \
    MAP_MESSAGE(WM_SETCURSOR, OnSetCursor, BOOL(CWnd*, UINT, UINT), Window(W(call)), LOWORD(call.lParam),              \
                HIWORD(call.lParam))

// Keyboard and the rest
#define ON_WM_KEYDOWN() MAP_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_SETFOCUS() MAP_MESSAGE(WM_SETFOCUS, OnSetFocus, void(CWnd*), Window(W(call)))
#define ON_WM_KILLFOCUS() MAP_MESSAGE(WM_KILLFOCUS, OnKillFocus, void(CWnd*), Window(W(call)))
#define ON_WM_VSCROLL() MAP_SCROLL(WM_VSCROLL, OnVScroll)
#define ON_WM_TIMER() MAP_MESSAGE(WM_TIMER, OnTimer, void(UINT_PTR), call.wParam)
#define ON_WM_SYSCOMMAND() MAP_MESSAGE(WM_SYSCOMMAND, OnSysCommand, void(UINT, LPARAM), W(call), call.lParam)
#define ON_WM_DROPFILES() MAP_MESSAGE(WM_DROPFILES, OnDropFiles, void(HDROP), W(call))

// clang-format on
