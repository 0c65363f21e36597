#include "mfc/AceStaticEx.h"

BEGIN_MESSAGE_MAP(CAceStaticEx, CStatic)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CAceStaticEx::SetText(const char* text)
{
    SetWindowText(text);
    if (CWnd* parent = GetParent())
    {
        CRect rect = GetWindowRect();
        parent->ScreenToClient(rect);
        parent->RedrawWindow(rect);
    }
}

void CAceStaticEx::SetTextFormat(const char* format, ...)
{
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    SetText(text);
}

BOOL CAceStaticEx::OnEraseBkgnd(CDC* dc)
{
    dc->SetBkMode(TRANSPARENT);
    return TRUE;
}
