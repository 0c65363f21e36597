#pragma once

#include "mfc/AListCtrl.h"

#include <string>

// A CAListCtrl that draws its cells: colours, bold text, images, check boxes and progress bars.
class CAceListCtrl : public CAListCtrl
{
    DECLARE_DYNAMIC(CAceListCtrl)

public:
    // The text on a progress bar. In `pattern` "%d" stands for the value and "%%" for a percent sign; an empty one
    // gives the percentage. Before any progress the pattern shows as it is.
    [[nodiscard]] static std::string FormatProgress(std::string_view pattern, int value);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnCustomDraw(NMHDR* notification, LRESULT* result);
    void DrawCell(NMLVCUSTOMDRAW& draw);
    void DrawCheckCell(CDC& dc, CRect rect, const AListCell& cell, const CString& text) const;
    void DrawTextCell(CDC& dc, CRect rect, const AListCell& cell, const CString& text, UINT alignment) const;
};
