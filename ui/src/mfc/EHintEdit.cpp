#include "mfc/EHintEdit.h"

#include "WindowScopes.h"
#include "util/QuarnLog.h"

#include <imm.h>
#include <utility>

namespace
{
void SwitchImeToNative(HWND window)
{
    if (HIMC ime = ImmGetContext(window))
    {
        ImmSetOpenStatus(ime, TRUE);
        ImmSetConversionStatus(ime, IME_CMODE_NATIVE, IME_SMODE_NONE);
        ImmReleaseContext(window, ime);
    }
}
} // namespace

IMPLEMENT_DYNAMIC(CEHintEdit, CEEdit)

BEGIN_MESSAGE_MAP(CEHintEdit, CEEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CEHintEdit::SetHint(const char* text, COLORREF colour)
{
    ClearHint();
    m_hintText = text;
    m_hintColour = colour;
    if (m_hWnd && ::GetFocus() != m_hWnd)
        ShowHint();
}

void CEHintEdit::Init()
{
    ModifyStyle(0, WS_TABSTOP);
    CEEdit::Init();
    m_hintShown = false;
    if (!m_hintText.IsEmpty())
        ShowHint();
}

void CEHintEdit::ShowHint()
{
    if (m_hintShown || GetWindowTextLength(m_hWnd) > 0)
        return;
    const CSuspendedRedraw suspended(m_hWnd);
    m_hintShown = true;
    SetWindowText(m_hintText.c_str());
    m_password = SendMessage(EM_GETPASSWORDCHAR) != 0;
    if (m_password)
        SendMessage(EM_SETPASSWORDCHAR, 0);
}

// Whatever ends the hint, the text that follows is masked again.
void CEHintEdit::EndHint()
{
    if (std::exchange(m_hintShown, false) && m_password)
        SendMessage(EM_SETPASSWORDCHAR, '*');
}

void CEHintEdit::ClearHint()
{
    if (!m_hintShown)
        return;
    EndHint();
    SetWindowText("");
}

HBRUSH CEHintEdit::CtlColor(CDC* dc, UINT type)
{
    HBRUSH brush = CEEdit::CtlColor(dc, type);
    if (m_hintShown)
        dc->SetTextColor(m_hintColour);
    return brush;
}

void CEHintEdit::OnSetFocus(CWnd* previous)
{
    CEEdit::OnSetFocus(previous);
    if (std::exchange(m_imeNativeOnFocus, false))
        SwitchImeToNative(m_hWnd);
    if (m_hintShown)
    {
        SetSel(0, 0);
        SendMessage(EM_SCROLLCARET);
    }
}

void CEHintEdit::OnKillFocus(CWnd* next)
{
    CEEdit::OnKillFocus(next);
    ShowHint();
}

LRESULT CEHintEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == WM_PASTE)
        ELOG_ERROR("CEHintEdit::DefWindowProcA", "1");
    if (message == WM_SETTEXT && lParam == 0)
        return TRUE;
    if (!m_hintShown)
        return CEEdit::DefWindowProc(message, wParam, lParam);

    switch (message)
    {
    case WM_GETTEXT:
        if (wParam > 0)
            *reinterpret_cast<char*>(lParam) = '\0';
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus();
        return 0;
    case WM_GETTEXTLENGTH:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_PASTE:
        ClearHint();
        break;
    case WM_SETTEXT:
        if (const auto* text = reinterpret_cast<const char*>(lParam); *text == '\0')
            return TRUE;
        else if (m_hintText != text)
            EndHint();
        break;
    default:
        break;
    }
    return CEEdit::DefWindowProc(message, wParam, lParam);
}
