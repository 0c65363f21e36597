#pragma once

#include "ListCtrl.h"

// The header of a CAListCtrl, drawn without flicker and with an arrow on the sorted column.
class CAceHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CAceHeaderCtrl)

public:
    static constexpr int kItemMargin = 3;

    // A negative column shows no arrow.
    void SetSortState(int column, bool ascending);
};
