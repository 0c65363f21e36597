// What the mouse does in a CEListCtrl: check boxes and toggles, sorting, the hot row, dragging and tooltips.

#include "mfc/EListCtrl.h"

#include "mfc/ButtonMouse.h"
#include "mfc/RowDrag.h"

#include <algorithm>
#include <utility>

namespace
{
template <class T>
int Order(T first, T second)
{
    return (first > second) - (first < second);
}
} // namespace

BOOL CEListCtrl::OnColumnClick(NMHDR* header, LRESULT* result)
{
    const int column = std::max(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem, 0);
    if (const int image = GetColumnImage(column); image > 0)
        CheckColumn(column, image == kHeaderUnchecked);
    else if (m_sortOnClick)
        SortBy(column);
    *result = 0;
    return FALSE; // the owner sees the click too
}

void CEListCtrl::CheckColumn(int column, bool checked)
{
    for (int item = 0, count = GetItemCount(); item < count; ++item)
    {
        if (ELItem* cell = GetCell(item, column); cell && cell->IsCheckBox())
            cell->checkState = checked ? ELItem::Checked : ELItem::Unchecked;
    }
    SetColumnImage(column, checked ? kHeaderChecked : kHeaderUnchecked);
    RedrawItem(kAll);
}

void CEListCtrl::SortBy(int column)
{
    m_sortAscending = column != m_sortColumn || !m_sortAscending;
    m_sortColumn = column;
    SortItems(CompareItems, reinterpret_cast<LPARAM>(this));
}

int CALLBACK CEListCtrl::CompareItems(LPARAM first, LPARAM second, LPARAM list)
{
    const auto& self = *reinterpret_cast<const CEListCtrl*>(list);
    const std::span<const ELItem> firstRow = ELItem::RowOf(first);
    const std::span<const ELItem> secondRow = ELItem::RowOf(second);
    if (self.m_sortColumn >= std::min(std::ssize(firstRow), std::ssize(secondRow)))
        return 0;

    const ELItem& a = firstRow[self.m_sortColumn];
    const ELItem& b = secondRow[self.m_sortColumn];
    const int direction = self.m_sortAscending ? 1 : -1;
    if (a.progressStyle & ELItem::kSortByValue)
        return direction * Order(a.value, b.value);
    return a.IsCheckBox() ? direction * Order(a.checkState, b.checkState) : 1;
}

LVHITTESTINFO CEListCtrl::CellAt(CPoint point) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SubItemHitTest(&hit) < 0 || hit.iItem >= GetItemCount())
        hit.iItem = hit.iSubItem = -1;
    return hit;
}

void CEListCtrl::OnLButtonDown(UINT keys, CPoint point)
{
    const LVHITTESTINFO hit = CellAt(point);
    ClickCell(hit.iItem, hit.iSubItem);
    CListCtrl::OnLButtonDown(keys, point);
}

void CEListCtrl::ClickCell(int item, int subItem)
{
    ELItem* cell = GetCell(item, subItem);
    if (!cell || !cell->rowEnabled)
        return;

    if (cell->IsCheckBox())
    {
        cell->checkState = cell->checkState == ELItem::Checked ? ELItem::Unchecked : ELItem::Checked;
        if (GetColumnImage(subItem) > 0)
            SetColumnImage(subItem, CountCheckedCells(subItem) == GetItemCount() ? kHeaderChecked : kHeaderUnchecked);
    }
    else if (cell->IsToggle())
    {
        cell->checkState = cell->checkState == ELItem::ToggleOn ? ELItem::ToggleOff : ELItem::ToggleOn;
    }
    RedrawItem(item, subItem);
}

void CEListCtrl::OnMouseMove(UINT keys, CPoint point)
{
    if (keys & MK_LBUTTON)
    {
        DragListRow(*this);
        return CListCtrl::OnMouseMove(keys, point);
    }

    CListCtrl::OnMouseMove(keys, point);
    const LVHITTESTINFO hit = CellAt(point);
    if (IsPointOnWindow(m_hWnd, point))
        SetHotCell(hit.iItem, hit.iSubItem);

    const ELItem* cell = GetCell(hit.iItem, hit.iSubItem);
    HCURSOR cursor = cell && cell->IsToggle() ? LoadCursor(nullptr, IDC_HAND) : nullptr;
    if (std::exchange(m_cursor, cursor) != cursor)
        SetCursor(cursor ? cursor : LoadCursor(nullptr, IDC_ARROW));
}

void CEListCtrl::OnMouseLeave()
{
    SetHotCell(-1, -1);
    CListCtrl::OnMouseLeave();
}

// The hot row is also the focused one, so that the keyboard goes on from it.
void CEListCtrl::SetHotCell(int row, int column)
{
    if (row == m_hotRow && column == m_hotColumn)
        return;
    const int previous = std::exchange(m_hotRow, row);
    m_hotColumn = column;
    if (previous >= 0)
        RedrawItem(previous);
    if (const int focused = GetNextItem(-1, LVNI_FOCUSED); focused >= 0 && focused != row)
        SetItemState(focused, 0, LVIS_FOCUSED);
    if (row < 0)
        return;

    // Focusing a row that is only partly in view would scroll the list under the mouse.
    if (row < GetTopIndex() + GetCountPerPage())
        SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    RedrawItem(row);
    TrackMouseLeave(m_hWnd);
}

BOOL CEListCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (!m_cursor || window != this)
        return CListCtrl::OnSetCursor(window, hitTest, message);
    SetCursor(m_cursor);
    return TRUE;
}

void CEListCtrl::OnDropFiles(HDROP drop)
{
    if (const CWnd* owner = GetOwner())
        owner->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
}

INT_PTR CEListCtrl::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    return CCellTips::HitTest(m_hWnd, point, tool);
}

BOOL CEListCtrl::OnToolTipText(UINT, NMHDR* header, LRESULT*)
{
    const CCellTips::Cell cell = CCellTips::CellOf(header->idFrom);
    if (cell.column < 0)
        return FALSE;
    m_tips.Answer(m_hWnd, header, GetCellText(cell.row, cell.column));
    return TRUE;
}
