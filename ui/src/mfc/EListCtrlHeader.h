#pragma once

#include "ListCtrl.h"
#include "mfc/EWnd.h"
#include "mfc/gdiplus/EGP.h"

// The skinned column header of a CEListCtrl. It draws titles only: no images and no sort marks.
class CEListCtrlHeader : public CEWnd<CHeaderCtrl>
{
    DECLARE_DYNAMIC(CEListCtrlHeader)

    CEListCtrlHeader();

    // The text alignment of a header item's format.
    [[nodiscard]] static Gdiplus::StringAlignment AlignmentOf(int format);

    int m_cellMargin = 2;       // pixels left of a list cell's image or text
    bool m_layoutWiden = false; // widens the list's area by two border widths

protected:
    void PreSubclassWindow() override;

private:
    void DrawColumn(GP::EGP& context, int column, const CRect& rect);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LRESULT OnLayout(WPARAM, LPARAM layout);
    DECLARE_MESSAGE_MAP()
};
