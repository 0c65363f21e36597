#pragma once

#include "WindowScopes.h"
#include "mfc/ENcButton.h"
#include "mfc/ESkin.h"
#include "mfc/EWindow.h"
#include "mfc/EWnd.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPText.h"

#include <memory>
#include <optional>

// A popup window without a system frame: caption, frame and background are drawn from its skin. It runs modelessly
// (Create) or in a modal loop of its own (DoModal, WaitPopup), and a press anywhere on it drags it.
class CEDialogWnd : public CEWnd<CWnd>
{
    DECLARE_DYNAMIC(CEDialogWnd)

public:
    // Throws when the window class cannot be registered.
    CEDialogWnd(DWORD style, DWORD exStyle, int cx, int cy);
    ~CEDialogWnd() override;

    // WS_CAPTION, WS_BORDER, WS_SYSMENU and WS_MINIMIZEBOX ask for the skin's caption, outline and buttons.
    bool Create(CWnd* parent, DWORD style, DWORD exStyle, int x, int y, int cx, int cy);

    // Creates the popup with the constructor's styles and size, centred on `parent` (null: the desktop), and keeps
    // that disabled until the popup is gone. Returns the result, 0 when the window could not be created.
    int DoModal(CWnd* parent);

    // Pumps the thread's messages until the window is destroyed or WM_QUIT arrives, which is posted again. Exceptions
    // from message handlers are logged and the loop goes on. The object may be gone when this returns.
    void WaitPopup();

    // Closes with IDCANCEL, unless there is a result already.
    virtual void ClosePopup();

    // IDOK, IDCANCEL, ...; 0 while there is none.
    int GetResult() const { return m_result; }

    // The window's own copy of the skin registered for its class, looked up on first use. Never null.
    virtual CESkin* GetSkin();

    // A title with runs is drawn in place of the window text.
    void SetTitle(const EGPTextLine& title);

    // Where a window of cx by cy lies centred on `parent` (null: the desktop). The popup's own size stands in when
    // either is below 1.
    CPoint CalcCenterPos(const CWnd* parent, int cx = 0, int cy = 0) const;

    // Resizes around the present centre, or with the top-left corner there. For a WS_POPUP the sizes are client sizes.
    void SetWindowSize(int cx, int cy, bool keepCentre);

    // Cuts a window of that outer size to the skin's shape.
    void SetWindowRegion(int cx, int cy);

    void CreateDialogFont(const char* face, int points);

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // The creation hooks, in the order they run. LayoutControls follows them, and every change of size.
    virtual void OnCreateControls() {}
    // False makes the creation fail.
    virtual bool OnInitWindow() { return true; }
    virtual void OnCreateHook3() {}
    virtual void OnCreateHook4() {}
    virtual void LayoutControls() {}

    // The image at the left of the caption, or null.
    virtual CSafePtr<Gdiplus::Bitmap> LoadIconImage();
    // Draws over the client background.
    virtual void OnDrawClient(GP::EGP& /*canvas*/) {}

    // Sets the result and posts WM_CLOSE. Does nothing once there is a result: the first one stays.
    void CloseWith(int result);
    // Sets the result without closing, for a popup that ends in another way.
    void SetResult(int result) { m_result = result; }

    // The owner must be enabled again before the popup is hidden or loses activation: the system passes over a
    // disabled window and activates another program, and none of its controls can take the focus.
    void DisableOwner();
    void EnableOwner() { m_disabledOwner.reset(); }

    // Whether all of `bits` were asked for; the real window has neither caption nor border.
    bool HasSkinStyle(DWORD bits) const { return (m_skinStyle & bits) == bits; }
    // The parent given to Create, or null.
    HWND GetOwnerWindow() const { return m_owner; }
    // The skin's content padding, or `fallback` on every side when it leaves that open.
    CRect GetContentPadding(int fallback);

    BOOL OnNcCreate(CREATESTRUCT* create);
    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnSysCommand(UINT command, LPARAM position);
    DECLARE_MESSAGE_MAP()

private:
    static void RegisterWndClass();

    void InitDialogFont();
    void ApplyTransparency();
    bool PassToCaptionButton(CENcButton& button, UINT command, const MSG& message);
    void InitCaptionButtons();
    void PlaceCaptionButtons();
    ARGB PickColor(SkinColor fromSkin, Skin::Slot own);
    void DrawCaption(GP::EGP& canvas);
    void DrawTitle(GP::EGP& canvas);
    void DrawBackground(GP::EGP& canvas);

    void OnClose();
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LRESULT OnNcHitTest(CPoint point);
    void OnLButtonDown(UINT keys, CPoint point);
    LRESULT OnSkinRequest(WPARAM kind, LPARAM control);
    LRESULT OnSetFont(WPARAM font, LPARAM);
    LRESULT OnGetFont(WPARAM, LPARAM);

    std::unique_ptr<CFont> m_dialogFont;
    DWORD m_skinStyle;
    DWORD m_exStyle;
    CSize m_size;
    int m_result = 0;
    ESkin::_SKIN m_skin;
    CENcButton m_closeButton;
    CENcButton m_minimizeButton;
    CSafePtr<Gdiplus::Bitmap> m_captionImage;
    EGPTextLine m_title;
    HWND m_owner = nullptr;
    std::optional<CDisabledWindow> m_disabledOwner;
    EWindow::_INFO m_registration;
};
