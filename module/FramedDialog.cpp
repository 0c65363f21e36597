#include "FramedDialog.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CFramedDialog, CQuarnSkinDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CFramedDialog::CFramedDialog(int width, int height, UINT templateId, CWnd* parent)
    : CQuarnSkinDialog(width, height, templateId, parent)
{
    m_frameTop.LoadBitmap(IDB_FRAME_TOP);
    m_frameLeft.LoadBitmap(IDB_FRAME_LEFT);
    m_frameRight.LoadBitmap(IDB_FRAME_RIGHT);
    m_frameBottom.LoadBitmap(IDB_FRAME_BOTTOM);
    m_captionColour = RGB(0x20, 0x20, 0x20);
    m_closeSize = {20, 20};
}

BOOL CFramedDialog::OnInitDialog()
{
    CQuarnSkinDialog::OnInitDialog();
    m_closeButton.SetImage(IDB_FRAME_CLOSE);
    return TRUE;
}

void CFramedDialog::PlaceButton(CAceBtnEx& button, UINT faces, int x, int y)
{
    button.MoveWindow(x, y, kButtonSize.cx, kButtonSize.cy);
    button.SetImage(faces);
}

void CFramedDialog::PlaceCornerButton(CAceBtnEx& button, UINT faces, int place) const
{
    const CRect inner = GetInnerRect();
    PlaceButton(button, faces, inner.right - (place + 1) * kButtonPitch, inner.bottom - kButtonSize.cy - kGap);
}

void CFramedDialog::PlaceLabel(CWnd& label, int spare) const
{
    const CRect inner = GetInnerRect();
    label.MoveWindow(inner.left + kGap, inner.top + 2 * kGap, inner.Width() - 2 * kGap, inner.Height() - spare);
}

void CFramedDialog::PlaceRadios(std::initializer_list<int> ids, CRect first) const
{
    for (const int id : ids)
    {
        GetDlgItem(id)->MoveWindow(first);
        first.OffsetRect(first.Width(), 0);
    }
}

bool CFramedDialog::PressFocusedButton()
{
    const CWnd* focus = GetFocus();
    if (!dynamic_cast<const CAceBtnEx*>(focus) || focus->GetParent() != this || !focus->IsWindowVisible())
        return false;
    SendMessage(WM_COMMAND, MAKEWPARAM(focus->GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(focus->m_hWnd));
    return true;
}

HBRUSH CFramedDialog::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    if (kind != CTLCOLOR_STATIC)
        return CQuarnSkinDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(m_labelBrush));
}
