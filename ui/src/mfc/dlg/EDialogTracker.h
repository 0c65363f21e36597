#pragma once

#include "mfc/dlg/EDialogWnd.h"

// The rubber band of a resize: a window that is only a ring, one pixel wide.
class CEDialogTracker : public CEDialogWnd
{
    DECLARE_DYNAMIC(CEDialogTracker)

public:
    CEDialogTracker();

    // Shows the ring on the desktop without taking the focus from the dialog.
    bool Open(const CRect& rect);

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};
