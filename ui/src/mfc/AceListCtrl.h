#pragma once

#include "mfc/AListCtrl.h"

// A CAListCtrl that draws its cells: colours, bold text, images, check boxes and progress bars.
class CAceListCtrl : public CAListCtrl
{
    DECLARE_DYNAMIC(CAceListCtrl)

protected:
    DECLARE_MESSAGE_MAP()
};
