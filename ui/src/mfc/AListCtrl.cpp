#include "mfc/AListCtrl.h"

#include "WindowScopes.h"
#include "mfc/RowDrag.h"

#include <mbstring.h>
#include <memory>

namespace
{
constexpr int kOwnerDrawnRowHeight = 45;

CellCheck ToCheck(bool checked)
{
    return checked ? CellCheck::Checked : CellCheck::Unchecked;
}

int CompareCells(const AListCell& a, const AListCell& b)
{
    const auto compare = [](auto x, auto y) { return (x > y) - (x < y); };
    if (a.sortByValue)
        return compare(a.value, b.value);
    if (a.check != CellCheck::None)
        return compare(a.check, b.check);
    return _mbsicmp(reinterpret_cast<const BYTE*>(a.text.c_str()), reinterpret_cast<const BYTE*>(b.text.c_str()));
}
} // namespace

IMPLEMENT_DYNAMIC(CAListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CAListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MEASUREITEM_REFLECT()
    ON_NOTIFY_REFLECT(NM_CLICK, &CAListCtrl::OnClick)
    ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CAListCtrl::OnColumnClick)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, &CAListCtrl::OnToolTipText)
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &CAListCtrl::OnToolTipText)
    ON_MESSAGE(LVM_INSERTITEMA, &CAListCtrl::OnInsertItem)
    ON_MESSAGE(LVM_INSERTITEMW, &CAListCtrl::OnInsertItem)
    ON_MESSAGE(LVM_SORTITEMS, &CAListCtrl::OnSortItems)
    ON_MESSAGE(LVM_SORTITEMSEX, &CAListCtrl::OnSortItems)
    ON_MESSAGE(LVM_DELETEITEM, &CAListCtrl::OnDeleteItem)
    ON_MESSAGE(LVM_DELETEALLITEMS, &CAListCtrl::OnDeleteAllItems)
    ON_MESSAGE(LVM_SETIMAGELIST, &CAListCtrl::OnSetImageList)
    ON_MESSAGE(WM_STYLECHANGED, &CAListCtrl::OnHeaderMayAppear)
    ON_MESSAGE(LVM_INSERTCOLUMN, &CAListCtrl::OnHeaderMayAppear)
END_MESSAGE_MAP()

CAListCtrl::~CAListCtrl()
{
    if (m_hWnd)
        DeleteAllItems();
}

void CAListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    Init();
}

int CAListCtrl::OnCreate(CREATESTRUCT* create)
{
    if (CListCtrl::OnCreate(create) == -1)
        return -1;
    Init();
    return 0;
}

// A list that starts in another view gets its header late, and under Wine so does one that starts hidden.
LRESULT CAListCtrl::OnHeaderMayAppear(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    if (!m_header.m_hWnd)
        Init();
    return result;
}

void CAListCtrl::Init()
{
    LoadSysColors();
    if (const HWND header = ListView_GetHeader(m_hWnd); header && m_header.SubclassWindow(header))
        m_header.SetImageList(GetImageList(LVSIL_SMALL));
}

LRESULT CAListCtrl::OnSetImageList(WPARAM kind, LPARAM images)
{
    if (kind == LVSIL_SMALL)
        m_header.SetImageList(reinterpret_cast<HIMAGELIST>(images));
    return Default();
}

void CAListCtrl::LoadSysColors()
{
    m_sysColors = {GetSysColor(COLOR_BTNFACE),       GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_HIGHLIGHT),
                   GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_WINDOW),   GetSysColor(COLOR_WINDOWTEXT)};
}

void CAListCtrl::OnSysColorChange()
{
    Default();
    LoadSysColors();
}

void CAListCtrl::MeasureItem(MEASUREITEMSTRUCT* item)
{
    item->itemHeight = kOwnerDrawnRowHeight;
}

void CAListCtrl::GetItemColors(int item, bool subItem, COLORREF* text, COLORREF* back)
{
    if (!GetItemState(item, LVIS_SELECTED) || (subItem && (GetExtendedStyle() & LVS_EX_FULLROWSELECT) == 0))
        return;
    if (::GetFocus() == m_hWnd)
    {
        *text = m_sysColors.highlightText;
        *back = m_sysColors.highlight;
    }
    else if (GetStyle() & LVS_SHOWSELALWAYS)
    {
        *text = m_sysColors.windowText;
        *back = m_sysColors.buttonFace;
    }
}

// Rows

int CAListCtrl::AddRow()
{
    auto row = std::make_unique<Row>(std::max(m_header.GetItemCount(), 1));
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = GetItemCount();
    item.lParam = reinterpret_cast<LPARAM>(row.get());
    const int index = InsertItem(&item);
    if (index >= 0)
        std::ignore = row.release();
    return index;
}

AListCell* CAListCtrl::GetCell(int item, int column) const
{
    Row* row = GetRow(item);
    return row && column >= 0 && column < std::ssize(*row) ? &(*row)[column] : nullptr;
}

bool CAListCtrl::SetCellText(int item, int column, const char* text)
{
    AListCell* cell = GetCell(item, column);
    if (!cell)
        return false;
    cell->text = text;
    return SetItemText(item, column, cell->text.c_str());
}

CRect CAListCtrl::GetCellRect(int item, int column) const
{
    CRect row;
    CRect heading;
    if (!GetItemRect(item, row, LVIR_BOUNDS) || !m_header.GetItemRect(column, heading))
        return {};
    return {row.left + heading.left, row.top, row.left + heading.right, row.bottom};
}

void CAListCtrl::ReleaseRow(int item)
{
    m_checkedRows = {};
    const std::unique_ptr<Row> row(GetRow(item));
    if (!row)
        return;
    SetItemData(item, 0);
    for (const AListCell& cell : *row)
    {
        if (cell.attachment)
            SendMessage(WM_ALIST_DELETECELLDATA, GetDlgCtrlID(), reinterpret_cast<LPARAM>(cell.attachment));
    }
}

void CAListCtrl::ReleaseAllRows()
{
    for (int item = GetItemCount() - 1; item >= 0; --item)
        ReleaseRow(item);
}

// Whoever inserts or sorts, the rows known to be checked are only those above the new one, or none.
LRESULT CAListCtrl::OnInsertItem(WPARAM, LPARAM)
{
    const LRESULT item = Default();
    if (item >= 0)
        m_checkedRows.count = std::min(m_checkedRows.count, static_cast<int>(item));
    return item;
}

LRESULT CAListCtrl::OnSortItems(WPARAM, LPARAM)
{
    m_checkedRows = {};
    return Default();
}

LRESULT CAListCtrl::OnDeleteItem(WPARAM item, LPARAM)
{
    ReleaseRow(static_cast<int>(item));
    return Default();
}

LRESULT CAListCtrl::OnDeleteAllItems(WPARAM, LPARAM)
{
    const CSuspendedRedraw suspended(m_hWnd);
    ReleaseAllRows();
    return Default();
}

void CAListCtrl::OnDestroy()
{
    DeleteAllItems();
    Default();
}

// Check boxes

void CAListCtrl::ShowHeaderCheckBox(int column)
{
    m_checkedRows = {};
    m_header.SetItemImage(column, AreAllChecked(column) ? kCheckedBoxImage : kClearBoxImage);
}

bool CAListCtrl::IsChecked(int item) const
{
    const AListCell* cell = GetCell(item, 0);
    return cell && cell->check == CellCheck::Checked;
}

bool CAListCtrl::SetCheck(int item, bool checked)
{
    if (!GetCell(item, 0))
        return false;
    ChangeCheck(item, 0, checked);
    return true;
}

void CAListCtrl::ChangeCheck(int item, int column, bool checked)
{
    GetCell(item, column)->check = ToCheck(checked);
    InvalidateRect(GetCellRect(item, column), false);
    if (!checked)
        m_checkedRows.count = std::min(m_checkedRows.count, item);
    if (m_header.GetItemImage(column) != 0)
        m_header.SetItemImage(column, checked && AreAllChecked(column) ? kCheckedBoxImage : kClearBoxImage);
}

// Goes on where it stopped last time, so that checking all rows one by one looks at each about twice.
bool CAListCtrl::AreAllChecked(int column)
{
    if (m_checkedRows.column != column)
        m_checkedRows = {.column = column};

    const int count = GetItemCount();
    for (; m_checkedRows.count < count; ++m_checkedRows.count)
    {
        if (const AListCell* cell = GetCell(m_checkedRows.count, column); !cell || cell->check != CellCheck::Checked)
            return false;
    }
    return count > 0;
}

void CAListCtrl::CheckColumn(int column, bool checked)
{
    m_checkedRows = {};
    for (int item = GetItemCount() - 1; item >= 0; --item)
    {
        if (AListCell* cell = GetCell(item, column); cell && cell->check != CellCheck::None)
            cell->check = ToCheck(checked);
    }
    m_header.SetItemImage(column, checked ? kCheckedBoxImage : kClearBoxImage);
    Invalidate(false);
}

// Mouse

void CAListCtrl::OnLButtonDown(UINT /*keys*/, CPoint point)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    SubItemHitTest(&hit);
    const AListCell* cell = GetCell(hit.iItem, hit.iSubItem);
    if (cell && cell->check != CellCheck::None && GetCell(hit.iItem, 0)->enabled &&
        GetCellRect(hit.iItem, hit.iSubItem).PtInRect(point))
        ChangeCheck(hit.iItem, hit.iSubItem, cell->check == CellCheck::Unchecked);
    Default();
}

void CAListCtrl::OnClick(NMHDR* /*notification*/, LRESULT* result)
{
    *result = 0;
}

void CAListCtrl::OnMouseMove(UINT keys, CPoint /*point*/)
{
    // The drag runs a message loop, in which the list may be destroyed.
    const HWND window = m_hWnd;
    if (keys & MK_LBUTTON)
        DragListRow(*this);
    if (IsWindow(window))
        Default();
}

BOOL CAListCtrl::OnColumnClick(NMHDR* notification, LRESULT* /*result*/)
{
    const int column = reinterpret_cast<const NMLISTVIEW*>(notification)->iSubItem;
    if (const int image = m_header.GetItemImage(column))
        CheckColumn(column, image == kClearBoxImage);
    else if (m_sortEnabled)
        SortByColumn(column);
    return FALSE;
}

// Sorting

void CAListCtrl::SortByColumn(int column)
{
    m_ascending = column != m_sortColumn || !m_ascending;
    m_sortColumn = column;
    m_header.SetSortState(column, m_ascending);
    SortItems(CompareItems, reinterpret_cast<LPARAM>(this));
}

int CALLBACK CAListCtrl::CompareItems(LPARAM first, LPARAM second, LPARAM list)
{
    const auto& self = *reinterpret_cast<const CAListCtrl*>(list);
    const auto cellOf = [&](LPARAM data) {
        const auto* row = reinterpret_cast<const Row*>(data);
        return row && self.m_sortColumn < std::ssize(*row) ? &(*row)[self.m_sortColumn] : nullptr;
    };
    const AListCell* a = cellOf(first);
    const AListCell* b = cellOf(second);
    const int order = a && b ? CompareCells(*a, *b) : (a != nullptr) - (b != nullptr);
    return self.m_ascending ? order : -order;
}

// Tool tips

INT_PTR CAListCtrl::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    return CCellTips::HitTest(m_hWnd, point, tool);
}

CString CAListCtrl::GetCellValue(int item, int column)
{
    const AListCell* cell = GetCell(item, column);
    return cell ? cell->toolTip.c_str() : "";
}

BOOL CAListCtrl::OnToolTipText(UINT /*id*/, NMHDR* request, LRESULT* /*result*/)
{
    const auto [row, column] = CCellTips::CellOf(request->idFrom);
    if (column < 0)
        return FALSE;
    const CString text = GetCellValue(row, column);
    m_tips.Answer(m_hWnd, request, text.IsEmpty() ? nullptr : text.GetString());
    return TRUE;
}
