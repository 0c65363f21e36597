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
    // Image 0 stands for none.
    [[nodiscard]] int GetItemImage(int index) const;
    void SetItemImage(int index, int image);
    // DT_LEFT, DT_CENTER or DT_RIGHT.
    [[nodiscard]] UINT GetItemAlignment(int index) const;

    void SetDoubleBuffer(bool buffered) { m_doubleBuffer = buffered; }
    // A framed header is higher by a border above and below, from the next layout on.
    void SetFramed(bool framed) { m_framed = framed; }

protected:
    using CHeaderCtrl::DrawItem;
    virtual void DrawItem(CDC* dc, int index, CRect rect, const HDITEM& item);

    void OnPaint();
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

private:
    void Paint(CDC& dc);
    void DrawSortArrow(CDC& dc, CRect& rect) const;
    LRESULT OnLayout(WPARAM, LPARAM layout);

    int m_sortColumn = -1;
    bool m_ascending = true;
    bool m_doubleBuffer = true;
    bool m_framed = false;
    COLORREF m_background = RGB(0xE9, 0xE9, 0xE9);
};

// Draws an image at the left of `rect`, vertically centred, and moves the left edge past it and one margin.
void DrawLeadingImage(CDC& dc, HIMAGELIST images, int image, CRect& rect);
