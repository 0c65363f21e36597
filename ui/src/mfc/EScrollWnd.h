#pragma once

#include "Wnd.h"
#include "mfc/EScrollBar.h"

#include <memory>

// Whether lists, labels and edits wrap themselves in a CEScrollWnd.
extern bool g_bEScrollWnd;

// A container that takes a control's place, so that skinned scroll bars can lie over the control's native ones.
// The control becomes its child, and the former parent the control's owner. Moving, sizing, showing or hiding the
// control does that to the container; destroying the control destroys it.
class CEScrollWnd : public CWnd
{
    DECLARE_DYNAMIC(CEScrollWnd)

    // Puts the control back under its former parent.
    ~CEScrollWnd() override;

    // Call before Attach.
    void SetCornerRadii(const EGPCorners& radii) { m_radii = radii; }
    // Wraps the control, unless the container exists already. A style of 0 stands for the control's own.
    bool Attach(CWnd* control, ScrollMode mode, DWORD style = 0, DWORD exStyle = 0);
    [[nodiscard]] bool IsAttached() const { return m_target != nullptr; }
    void UpdateBars();
    // Shows or hides the native bar SB_VERT or SB_HORZ with the skinned one over it, if the control has such a pair.
    void ShowBar(int bar, bool show);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void FollowControl(UINT message, WPARAM wParam, LPARAM lParam);
    void RedirectPlacement(WINDOWPOS& placement);
    void TrimControlRegion();
    void ReleaseControl();

    bool CreateContainer(const CRect& rect, DWORD style, DWORD exStyle);
    std::unique_ptr<CEScrollBar> CreateBar(bool vertical);
    [[nodiscard]] CSize Inset() const;
    [[nodiscard]] bool IsRounded() const { return m_radii != EGPCorners{}; }

    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

    WNDPROC m_oldProc = nullptr;
    CWnd* m_target = nullptr;
    HWND m_parent = nullptr;
    ScrollMode m_mode = ScrollMode::Plain;
    bool m_bordered = false; // the container draws the border that the control had
    EGPCorners m_radii;
    std::unique_ptr<CEScrollBar> m_hBar;
    std::unique_ptr<CEScrollBar> m_vBar;
};
