#pragma once

#include "mfc/EStatic.h"
#include "mfc/dlg/EDialogWnd.h"
#include "util/EString.h"

// Posted to a toast's notify window. wParam: WM_CREATE or WM_DESTROY; lParam: the toast's window.
constexpr UINT WM_ETOST_NOTIFY = 0xFA1;

// How CETostBox::OffsetByAlign lays a window against a point. By default its top-left corner is on the point.
namespace TostAlign
{
enum : UINT
{
    Above = 0x1,
    Middle = 0x2,
    Below = 0x8,
    StartsAt = 0x100,
    Centre = 0x200,
    EndsAt = 0x400,
    ClientArea = 0x40000, // go by the size of the client area
};
} // namespace TostAlign

// A small modal notice that goes away at the first click, at Enter, Space or Esc, or when it loses activation.
class CETostBox : public CEDialogWnd
{
    DECLARE_DYNAMIC(CETostBox)

public:
    static constexpr UINT kTextId = 1025;
    static constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

    // Shows the default text centred on the window `anchor`, and returns when the toast has gone.
    static void Show(HWND parent, HWND anchor);

    // Where the top-left corner of `window` goes so that it lies against `point` as the TostAlign `flags` say.
    static CPoint OffsetByAlign(UINT flags, HWND window, CPoint point);

    // A toast centred on the screen point `anchor`.
    CETostBox(HWND notify, CPoint anchor, DWORD style = kStyle);

    // Replaces the default text. Call it before the window is created.
    void SetText(const char* text) { m_text = text; }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    bool OnInitWindow() override;
    void LayoutControls() override;
    DECLARE_MESSAGE_MAP()

private:
    int AddIcon();
    void Notify(UINT event);

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    LRESULT OnActivate(WPARAM state, LPARAM);
    void OnTimer(UINT_PTR id);
    LRESULT OnClick(WPARAM, LPARAM);

    CEStatic m_label;
    CEString m_text = "등록가능한 정보가 없습니다.";
    HWND m_notify;
    CPoint m_anchor;
};
