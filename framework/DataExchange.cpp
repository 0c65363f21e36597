#include "DataExchange.h"

namespace
{
CWnd& Control(const CDataExchange* exchange, int id)
{
    CWnd* const control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (!control)
        throw CResourceException("The dialog has no control " + std::to_string(id) + ".");
    return *control;
}

HWND NextInGroup(HWND control)
{
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    return GetWindowLong(next, GWL_STYLE) & WS_GROUP ? nullptr : next;
}
} // namespace

void CWnd::UpdateData(bool save)
{
    CDataExchange exchange{this, save};
    DoDataExchange(&exchange);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!control.m_hWnd)
        control.SubclassWindow(Control(exchange, id));
}

void DDX_Text(CDataExchange* exchange, int id, CString& text)
{
    if (exchange->m_bSaveAndValidate)
        text = Control(exchange, id).GetWindowText();
    else
        Control(exchange, id).SetWindowText(text);
}

void DDX_Radio(CDataExchange* exchange, int firstId, int& index)
{
    if (exchange->m_bSaveAndValidate)
        index = -1;

    int position = 0;
    for (HWND button = Control(exchange, firstId); button; button = NextInGroup(button))
    {
        if (!(SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (!exchange->m_bSaveAndValidate)
            SendMessage(button, BM_SETCHECK, position == index, 0);
        else if (SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
            index = position;
        ++position;
    }
}
