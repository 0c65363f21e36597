/*
 * Wraps system controls in CWnd classes whose methods send the control's own messages. The state
 * stays in the window, so the object has nothing to keep in step, but it needs a window first,
 * from Create or by subclassing.
 */
#pragma once

// The simple controls. List and header are in ListCtrl.h.

#include "Wnd.h"

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

    virtual BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // A button that is neither a check box nor a radio button, such as an owner-drawn one, answers
    // 0 whatever was set.
    [[nodiscard]] int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

    // For BS_OWNERDRAW.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}

    DECLARE_MESSAGE_MAP()
};

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // 0 and -1 select the whole text.
    void SetSel(int first, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(first), end); }
};

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)

    void SetRange(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)); }
    [[nodiscard]] int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};
