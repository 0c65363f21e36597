/*
 * Moves values between a dialog's controls and its members, in the direction UpdateData is given.
 */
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
} // namespace

void CWnd::UpdateData(bool save)
{
    CDataExchange exchange{this, save};
    DoDataExchange(&exchange);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // DoDataExchange runs at every UpdateData, in both directions, so a control that already has
    // its window must be left alone.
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
