#pragma once

#include "mfc/EEdit.h"

// A text box that shows a grey hint once it is left empty.
class CEHintEdit : public CEEdit
{
    DECLARE_DYNAMIC(CEHintEdit)

    static constexpr COLORREF kHintColour = RGB(0xA0, 0xA0, 0xA0);

    void SetHint(const char* text, COLORREF colour = kHintColour);
    // The next focus, and only that one, switches the input method to its native (Hangul) mode.
    void SetImeNativeOnFocus() { m_imeNativeOnFocus = true; }

protected:
    void Init() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowHint();
    void EndHint();
    void ClearHint();

    HBRUSH CtlColor(CDC* dc, UINT type);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

    CEString m_hintText;
    COLORREF m_hintColour = kHintColour;
    bool m_hintShown = false;
    bool m_password = false; // the hint has switched the masking off
    bool m_imeNativeOnFocus = false;
};
