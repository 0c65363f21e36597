#pragma once

#include "Dialog.h"
#include "mfc/AceBtnEx.h"

// A borderless dialog framed with four bitmaps through plain GDI. It is dragged by any point of its background.
class CQuarnSkinDialog : public CDialog
{
    DECLARE_DYNAMIC(CQuarnSkinDialog)

public:
    // A width or height of 0 keeps the template's size.
    CQuarnSkinDialog(int width, int height, UINT templateId, CWnd* parent = nullptr);

    // The client area inside the frame. Valid once OnInitDialog has run.
    [[nodiscard]] CRect GetInnerRect() const;

protected:
    BOOL OnInitDialog() override;

    void OnSize(UINT type, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT keys, CPoint point);
    DECLARE_MESSAGE_MAP()

    // A derived dialog sets these before OnInitDialog. The top and bottom bitmaps are 200 wide: two caps of 50 around
    // a middle that is repeated. The side bitmaps are 100 high and equally wide.
    CBitmap m_frameTop;
    CBitmap m_frameLeft;
    CBitmap m_frameRight;
    CBitmap m_frameBottom;
    COLORREF m_captionColour = RGB(0, 0, 0);
    CSize m_closeSize{0, 0}; // of the close button after a resize; 0 keeps the size it has
    CAceBtnEx m_closeButton;

private:
    void DrawSides(CDC& dc);

    CSize m_size;
    int m_frameTopHeight = 0;
    int m_frameBottomHeight = 0;
    int m_frameSideWidth = 0;
    CFont m_captionFont;
    bool m_ready = false;
};
