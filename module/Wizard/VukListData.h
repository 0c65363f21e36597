#pragma once

#include "Str.h"

#include <vector>

// A row's texts, one for each field of the wizard's table. A field without a column has an empty one.
using FieldTexts = std::vector<CString>;

// What a wizard knows about one row.
class CVukListData
{
public:
    virtual ~CVukListData() = default;

    // Turns the row down for good, adding the reason to those it has.
    void Refuse(const char* reason)
    {
        status += reason;
        checked = selectable = false;
    }

    bool checked = true;    // it is to be imported, or it was
    bool selectable = true; // the user may check it
    CString status;         // why it is not checked
};
