#pragma once

#include "Controls.h"

// A label without a background of its own.
class CAceStaticEx : public CStatic
{
public:
    // Also repaints the parent behind the label, which wipes out the old text.
    void SetText(const char* text);
    [[gnu::format(gnu_printf, 2, 3)]] void SetTextFormat(const char* format, ...);

protected:
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};
