#pragma once

#include "DC.h"

// Draws into a buffer of the target's clip box, which the destructor copies to the target in one step. The buffer
// starts in the target's background colour, with its pen, brush and font. A printer is drawn on directly.
class CAceDC : public CDC
{
public:
    explicit CAceDC(CDC* target);
    ~CAceDC() override;

private:
    bool CreateBuffer();

    CDC* m_target;
    CRect m_rect;
    CBitmap m_buffer;
    HGDIOBJ m_previousBitmap = nullptr;
};
