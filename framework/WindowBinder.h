#pragma once

#include "Wnd.h"

#include <deque>
#include <unordered_map>

// Inside the framework: which object each window belongs to, and the one window procedure.
class CWindowBinder
{
public:
    static CWindowBinder& Get();
    ~CWindowBinder() { UnbindAll(); }

    [[nodiscard]] CWnd* Find(HWND window) const;
    CWnd* StandInFor(HWND window);

    HWND Create(CWnd& object, const std::function<HWND()>& create);
    void Bind(CWnd& object, HWND window);
    void Unbind(CWnd& object);
    // Takes the object's window away from it, by destroying or by unbinding.
    void Release(CWnd& object);
    void ReleaseAll();
    void UnbindAll();

    [[nodiscard]] const MSG& CurrentMessage() const { return m_current; }

private:
    struct Creation
    {
        CWnd* object; // null once bound
        UniqueHook hook;
    };

    static constexpr std::size_t kSpareStandIns = 32;

    static LRESULT CALLBACK OnCreationHook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Deliver(CWnd& object, const MSG& message);
    static bool IsFirstInChain(HWND window);

    std::unordered_map<HWND, CWnd*> m_objects;
    std::deque<CWnd> m_standIns{kSpareStandIns};
    std::size_t m_nextStandIn = 0;
    Creation* m_creation = nullptr;
    MSG m_current{};
};
