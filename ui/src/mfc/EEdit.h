#pragma once

#include "Controls.h"
#include "mfc/EInitOnce.h"
#include "mfc/EScrollWnd.h"
#include "mfc/EWnd.h"
#include "util/EString.h"

#include <functional>
#include <memory>

// The skinned text box: a native edit with the skin's colours and font, inner margins, a square or rounded frame and
// skinned scroll bars that come and go with the amount of text.
class CEEdit : public CEWnd<CEInitOnce<CEdit>>
{
    DECLARE_DYNAMIC(CEEdit)

    // Sees every message first; a result other than 0 is the answer.
    using Hook = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

    CEEdit();

    [[nodiscard]] virtual CEString GetText();
    // A missing face or a size below 1 is taken from the owner's font.
    void SetGdiFont(const CEString& face, int size, int style);
    void SetHook(Hook hook) { m_hook = std::move(hook); }
    // Whether EN_CHANGE reaches the parent, as it does at first.
    void SetPassChange(bool pass) { m_passChange = pass; }

    // The margins around the text, which are taken off the client area.
    void SetPadding(int left, int top, int right, int bottom) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void Init() override;
    HBRUSH CtlColor(CDC* dc, UINT type);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);

    int OnNcCalcSizeQuery(NCCALCSIZE_PARAMS* params) override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void RedrawFrame();
    void UpdateTabStops();
    void UpdateScrollBars();
    [[nodiscard]] bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    [[nodiscard]] COLORREF BackColor();

    int OnCreate(CREATESTRUCT* create);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnNcPaint();
    void OnTimer(UINT_PTR id);
    BOOL OnChange();
    LRESULT OnSetFont(WPARAM, LPARAM);

    CEScrollWnd m_scroll;
    CBrush m_backBrush;
    COLORREF m_backBrushColour = CLR_INVALID;
    std::unique_ptr<CFont> m_gdiFont;
    Hook m_hook;
    bool m_createdWithBorder = false;
    bool m_ncCalculated = false;
    bool m_passChange = true;
};
