#pragma once

#include "Exception.h"
#include "MessageMap.h"
#include "Module.h"
#include "Str.h"

#include <memory>
#include <shellapi.h>

class CDataExchange;
class CHitTestToolTip;

// A window. The object is bound to its handle from before the first message (or from SubclassWindow) until
// WM_NCDESTROY. All windows of a module belong to one thread.
class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

    CWnd();
    // Destroys a window it created and lets go of one it subclassed. Derived handlers no longer run by then.
    ~CWnd() override;

    // The bound object, else a plain stand-in that the framework keeps while the window lives; null for null.
    // A stand-in is no CButton or the like: never cast it.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    // The top-level window to own a modal one: that of `parent`, by default the main window's last active popup.
    static CWnd* GetSafeOwner(const CWnd* parent = nullptr);

    // A null class name gives a plain class without a background. A failed creation also ends in PostNcDestroy.
    BOOL Create(const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, HMENU menuOrId);
    // False when either side is bound already.
    BOOL SubclassWindow(HWND window);
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    // Offered every queued message of this window and its descendants; TRUE keeps it from being dispatched.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Runs DoDataExchange, reading the controls (`save`) or filling them.
    void UpdateData(bool save = true);

    // While enabled, OnToolHitTest is asked at each mouse move. It returns -1, or a number that tells this tool from
    // the others after filling in the tool's hwnd, uId, rect and lpszText (which stays the window's to free).
    void EnableToolTips(bool enable = true);
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const;

    // Relatives. For a pointer that may be null, use ::GetSafeHwnd(pointer).
    operator HWND() const { return m_hWnd; }
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }
    [[nodiscard]] CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    void SetParent(const CWnd* parent) { ::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr); }
    // The window this one reports to: what SetOwner named, else the parent.
    [[nodiscard]] CWnd* GetOwner() const { return m_owner ? FromHandle(m_owner) : GetParent(); }
    void SetOwner(const CWnd* owner) { m_owner = owner ? owner->m_hWnd : nullptr; }
    // Also finds a control that has moved into a container.
    [[nodiscard]] CWnd* GetDlgItem(int id) const;
    [[nodiscard]] int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    // Messages. Without a window they go nowhere.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT_PTR SetTimer(UINT_PTR id, UINT ms, TIMERPROC callback = nullptr);
    void KillTimer(UINT_PTR id);

    // Style, text and state
    [[nodiscard]] DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
    [[nodiscard]] DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }
    // True when the style changed; SetWindowPos is then called with `positionFlags`, if any.
    bool ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0);
    bool ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0);
    [[nodiscard]] CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }
    void SetWindowText(const char* text) { ::SetWindowText(m_hWnd, text); }
    [[nodiscard]] HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    void SetIcon(HICON icon, bool big) { SendMessage(WM_SETICON, big, reinterpret_cast<LPARAM>(icon)); }
    bool ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    bool EnableWindow(bool enable = true) { return ::EnableWindow(m_hWnd, enable); }
    [[nodiscard]] bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    [[nodiscard]] bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    [[nodiscard]] bool IsIconic() const { return ::IsIconic(m_hWnd); }
    void SetActiveWindow() { ::SetActiveWindow(m_hWnd); }
    void SetFocus() { ::SetFocus(m_hWnd); }
    void SetCapture() { ::SetCapture(m_hWnd); }

    // Place and size
    [[nodiscard]] CRect GetClientRect() const;
    [[nodiscard]] CRect GetWindowRect() const;
    void GetClientRect(RECT* rect) const { *rect = GetClientRect(); }
    void GetWindowRect(RECT* rect) const { *rect = GetWindowRect(); }
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2); }
    void ScreenToClient(RECT* rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }
    void MoveWindow(int x, int y, int cx, int cy, bool repaint = true) { ::MoveWindow(m_hWnd, x, y, cx, cy, repaint); }
    void MoveWindow(const RECT* rect, bool repaint = true);
    bool SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags);
    // A child in its parent. A popup on `other`, by default its visible owner, else the screen; within the work area.
    void CenterWindow(const CWnd* other = nullptr);
    // The window takes the region over.
    void SetWindowRgn(HRGN region, bool redraw);

    // Painting. Without a window nothing happens, where the system would repaint the whole desktop.
    void Invalidate(bool erase = true) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, bool erase = true);
    void RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }

    HWND m_hWnd = nullptr;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    // The object has its handle. When it is creating the window itself, no message has arrived yet.
    virtual void PreSubclassWindow() {}
    // Whether the object created its window, as opposed to subclassing one; already true in PreSubclassWindow.
    [[nodiscard]] bool CreatedItsWindow() const { return m_created; }
    // The object is free of its window and may delete itself.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    // Every message: the message map, else DefWindowProc, which is the procedure the window had before.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The sending control's OnChildNotify first, then this window's map. TRUE when either took the message.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A command, notification, owner-draw or colour message that this control sent upwards. Runs the _REFLECT entries.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // The message being handled, and its default processing.
    static const MSG* GetCurrentMessage();
    LRESULT Default();

    // Runs `create`, binding this object to the first window it makes.
    HWND CreateBound(const std::function<HWND()>& create);

    // These four do the framework's own work, so a derived handler calls them.
    void OnNcDestroy();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnDrawItem(int id, DRAWITEMSTRUCT* item);
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);

    // Default processing of the current message, whatever the arguments.
    BOOL OnNcCreate(CREATESTRUCT*) { return static_cast<BOOL>(Default()); }
    int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnSize(UINT, int, int) { Default(); }
    void OnMoving(UINT, RECT*) { Default(); }
    void OnSizing(UINT, RECT*) { Default(); }
    void OnEnterSizeMove() { Default(); }
    void OnExitSizeMove() { Default(); }
    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    void OnWindowPosChanging(WINDOWPOS*) { Default(); }
    void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
    void OnPaint() { Default(); }
    void OnNcPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnSysColorChange() { Default(); }
    HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnNcLButtonDown(UINT, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    void OnCaptureChanged(CWnd*) { Default(); }
    LRESULT OnNcHitTest(CPoint) { return Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnVScroll(UINT, UINT, CWnd*) { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnDropFiles(HDROP) { Default(); }

    DECLARE_MESSAGE_MAP()

private:
    friend class CWindowBinder;

    static bool Reflect(HWND control, LRESULT* result, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_previousProc = nullptr; // set while bound
    bool m_created = false;           // as opposed to subclassed
    HWND m_owner = nullptr;
    std::unique_ptr<CHitTestToolTip> m_hitTestToolTip;
};

// Calling a member through a null pointer is undefined, so the null check is a function of its own.
inline HWND GetSafeHwnd(const CWnd* window)
{
    return window ? window->m_hWnd : nullptr;
}
