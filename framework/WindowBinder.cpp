#include "WindowBinder.h"

#include "ToolTipCtrl.h"

#include <algorithm>

namespace
{
// What to answer for a handler that threw.
LRESULT Abandon(HWND window, UINT message)
{
    if (message == WM_PAINT)
        ValidateRect(window, nullptr); // or the message would come again for ever
    return message == WM_CREATE ? -1 : 0;
}
} // namespace

CWindowBinder& CWindowBinder::Get()
{
    static CWindowBinder binder;
    return binder;
}

CWnd* CWindowBinder::Find(HWND window) const
{
    const auto found = m_objects.find(window);
    return found == m_objects.end() ? nullptr : found->second;
}

// Callers keep these pointers and nobody tells us when a foreign window goes. So a stand-in is never freed; those of
// dead windows are used again, in turn, which leaves a stale pointer harmless for as long as possible.
CWnd* CWindowBinder::StandInFor(HWND window)
{
    const auto known = std::ranges::find(m_standIns, window, &CWnd::m_hWnd);
    if (known != m_standIns.end())
        return &*known;

    CWnd* standIn = nullptr;
    for (std::size_t tried = 0; !standIn && tried < m_standIns.size(); ++tried)
    {
        m_nextStandIn = (m_nextStandIn + 1) % m_standIns.size();
        if (!IsWindow(m_standIns[m_nextStandIn].m_hWnd))
            standIn = &m_standIns[m_nextStandIn];
    }
    if (!standIn)
        standIn = &m_standIns.emplace_back();
    standIn->m_hWnd = window;
    standIn->m_owner = nullptr;
    return standIn;
}

// Only a hook learns a window's handle before its first message, whatever its class.
HWND CWindowBinder::Create(CWnd& object, const std::function<HWND()>& create)
{
    Creation creation{&object, UniqueHook(SetWindowsHookEx(WH_CBT, OnCreationHook, nullptr, GetCurrentThreadId()))};
    Creation* const outer = std::exchange(m_creation, &creation);
    const HWND window = creation.hook ? AfxGuardCallback(HWND{}, create) : nullptr;
    m_creation = outer;

    if (creation.object)
        object.PostNcDestroy();
    return window;
}

LRESULT CALLBACK CWindowBinder::OnCreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT veto = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    Creation* const creation = Get().m_creation;
    if (code != HCBT_CREATEWND || veto || !creation || !creation->object ||
        (GetClassLongPtr(window, GCL_STYLE) & CS_IME))
        return veto;

    creation->hook.Reset();
    return AfxGuardCallback(LRESULT{0}, [&] {
        CWnd& object = *std::exchange(creation->object, nullptr);
        Get().Bind(object, window);
        object.m_created = true;
        object.PreSubclassWindow();
        return 0;
    });
}

void CWindowBinder::Bind(CWnd& object, HWND window)
{
    m_objects[window] = &object;
    object.m_hWnd = window;
    object.m_previousProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnMessage)));
}

void CWindowBinder::Unbind(CWnd& object)
{
    if (IsFirstInChain(object.m_hWnd))
        SetWindowLongPtr(object.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(object.m_previousProc));
    m_objects.erase(object.m_hWnd);
    object.m_hWnd = nullptr;
    object.m_previousProc = nullptr;
    object.m_created = false;
    object.m_hitTestToolTip.reset();
}

void CWindowBinder::Release(CWnd& object)
{
    // Whoever subclassed the window after us goes on calling our procedure, so such a window cannot be let go.
    const HWND window = object.m_hWnd;
    if (object.m_created || !IsFirstInChain(window))
        DestroyWindow(window);
    if (CWnd* const survivor = Find(window))
        Unbind(*survivor);
}

void CWindowBinder::ReleaseAll()
{
    // Top-level windows first, so that their controls go the usual way: with them.
    const auto isOwnTopLevel = [](const auto& bound) {
        return bound.second->m_created && !(bound.second->GetStyle() & WS_CHILD);
    };
    while (!m_objects.empty())
    {
        const auto topLevel = std::ranges::find_if(m_objects, isOwnTopLevel);
        Release(*(topLevel != m_objects.end() ? topLevel : m_objects.begin())->second);
    }
}

void CWindowBinder::UnbindAll()
{
    // Unbinding a window drops its tool tip, which must not take that as a reason to destroy its own.
    for (const auto& [window, object] : m_objects)
        object->m_created = false;
    while (!m_objects.empty())
        Unbind(*m_objects.begin()->second);
}

bool CWindowBinder::IsFirstInChain(HWND window)
{
    return GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(OnMessage);
}

LRESULT CALLBACK CWindowBinder::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowBinder& binder = Get();
    CWnd* const object = binder.Find(window);
    if (!object)
        return DefWindowProc(window, message, wParam, lParam);

    const MSG current{window, message, wParam, lParam, 0, {}};
    const MSG outer = std::exchange(binder.m_current, current);
    LRESULT result = 0;
    try
    {
        result = Deliver(*object, current);
    }
    catch (...)
    {
        AfxParkException();
        result = Abandon(window, message);
    }

    // A handler may have thrown, or not have passed the message on. The object is unbound all the same, and what its
    // PostNcDestroy throws goes the way of any handler's exception.
    if (message == WM_NCDESTROY && binder.Find(window))
    {
        try
        {
            object->CWnd::OnNcDestroy();
        }
        catch (...)
        {
            AfxParkException();
        }
    }
    binder.m_current = outer;
    return result;
}

LRESULT CWindowBinder::Deliver(CWnd& object, const MSG& message)
{
    if (object.m_hitTestToolTip && message.message >= WM_MOUSEFIRST && message.message <= WM_MBUTTONDBLCLK)
        object.m_hitTestToolTip->OnMouseMessage(object, message);
    return object.WindowProc(message.message, message.wParam, message.lParam);
}
