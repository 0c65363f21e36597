#include "mfc/EListCtrl.h"

#include "WindowScopes.h"
#include "util/Encoding.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CEListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CEListCtrl, CListCtrl)
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_DROPFILES()
    ON_WM_MEASUREITEM_REFLECT()
    ON_MESSAGE(LVM_DELETEITEM, &CEListCtrl::OnDeleteItem)
    ON_MESSAGE(LVM_DELETEALLITEMS, &CEListCtrl::OnDeleteAllItems)
    ON_MESSAGE(WM_SETREDRAW, &CEListCtrl::OnSetRedraw)
    ON_MESSAGE(WM_ESKIN_GETCOLOR, &CEListCtrl::OnSkinQuery)
    ON_MESSAGE(WM_ESKIN_NCCALCSIZE, &CEListCtrl::OnSkinQuery)
    ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CEListCtrl::OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, &CEListCtrl::OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, &CEListCtrl::OnGetDispInfo)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CEListCtrl::OnCustomDraw)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, UINT_MAX, &CEListCtrl::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, UINT_MAX, &CEListCtrl::OnToolTipText)
END_MESSAGE_MAP()

CEListCtrl::~CEListCtrl()
{
    if (m_hWnd)
        DeleteAllItems();
}

void CEListCtrl::Init()
{
    if (g_bEScrollWnd)
        m_scroll.Attach(this, ScrollMode::List);
    // The cells bring their own tips. The native tooltip belongs to the top-level window and could outlive the list.
    if (HWND tooltip = ListView_SetToolTips(m_hWnd, nullptr))
        ::DestroyWindow(tooltip);
    EnableToolTips();

    ModifyStyle(0, LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS);
    SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    // A list that is still hidden may put off making its header until the first column.
    if (!ListView_GetHeader(m_hWnd) && InsertColumn(0, "") == 0)
        DeleteColumn(0);
    if (HWND header = ListView_GetHeader(m_hWnd))
        m_header.SubclassWindow(header);
    if (const CWnd* owner = GetOwner())
        m_font.FillFromFont(owner->GetFont());
    Remeasure();
}

// A list that becomes owner-drawn after its creation asks for the row height only when its size changes.
void CEListCtrl::Remeasure()
{
    const CSize size = GetWindowRect().Size();
    WINDOWPOS placement{m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE};
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&placement));
}

void CEListCtrl::MeasureItem(MEASUREITEMSTRUCT* item)
{
    int width = 0;
    int height = m_rowHeight;
    if (HIMAGELIST images = GetImageList(LVSIL_SMALL); images && ImageList_GetImageCount(images) > 0)
        ImageList_GetIconSize(images, &width, &height);
    item->itemHeight = std::max<UINT>(item->itemHeight, height);
}

void CEListCtrl::OnDestroy()
{
    DeleteAllItems();
    CListCtrl::OnDestroy();
}

int CEListCtrl::ColumnCount() const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    return header ? header->GetItemCount() : 0;
}

int CEListCtrl::InsertItem(int item, const EGPTextLine& text)
{
    constexpr int kRefused = -1;
    constexpr int kNoMemory = -2;
    const int columns = ColumnCount();
    if (columns < 1)
        return kRefused;
    std::unique_ptr<ELItem[]> cells(new (std::nothrow) ELItem[columns]);
    if (!cells)
        return kNoMemory;
    cells[0].imageIndex = 0;
    cells[0].columnCount = columns;
    cells[0].format = ELItem::kColumnFormat;
    cells[0].text.Set(text);

    // The native list keeps no second copy of the texts and icons; it asks for them.
    LVITEM row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    row.iItem = item < 0 ? GetItemCount() : item;
    row.pszText = LPSTR_TEXTCALLBACK;
    row.iImage = I_IMAGECALLBACK;
    row.lParam = reinterpret_cast<LPARAM>(cells.get());
    const int index = CListCtrl::InsertItem(&row);
    if (index >= 0)
        std::ignore = cells.release();
    return index;
}

void CEListCtrl::OnGetDispInfo(NMHDR* header, LRESULT*)
{
    LVITEM& request = reinterpret_cast<NMLVDISPINFO*>(header)->item;
    const ELItem* cell = GetCell(request.iItem, request.iSubItem);
    if (!cell)
        return;
    if (request.mask & LVIF_IMAGE)
        request.iImage = cell->imageIndex;
    if ((request.mask & LVIF_TEXT) == 0)
        return;
    if (header->code == LVN_GETDISPINFOW)
        lstrcpynW(reinterpret_cast<wchar_t*>(request.pszText), EToWide(cell->GetShownText()).c_str(),
                  request.cchTextMax);
    else
        lstrcpynA(request.pszText, cell->GetShownText(), request.cchTextMax);
}

// The cell, made ready for a new text, or null.
ELItem* CEListCtrl::PrepareCell(int item, int subItem)
{
    ELItem* cell = GetCell(item, subItem);
    if (!cell)
        return nullptr;
    cell->format = HDF_LEFT;
    cell->textColour = ColorOr(cell->textColour, m_textNormal);
    cell->backColour = ColorOr(cell->backColour, m_backNormal);
    RedrawItem(item, subItem);
    return cell;
}

bool CEListCtrl::SetItem(int item, int subItem, const EGPTextLine& text)
{
    ELItem* cell = PrepareCell(item, subItem);
    if (cell)
        cell->text.Set(text);
    return cell != nullptr;
}

bool CEListCtrl::SetItemText(int item, int subItem, const char* text)
{
    ELItem* cell = PrepareCell(item, subItem);
    if (cell)
        cell->text.Set(text ? text : "");
    return cell != nullptr;
}

std::span<ELItem> CEListCtrl::GetCells(int item) const
{
    return ELItem::RowOf(item >= 0 ? static_cast<LPARAM>(GetItemData(item)) : 0);
}

ELItem* CEListCtrl::GetCell(int item, int subItem) const
{
    const std::span<ELItem> cells = GetCells(item);
    if (subItem < 0 || subItem >= std::ssize(cells))
        return nullptr;
    cells[subItem].rowEnabled = cells[0].rowEnabled;
    return &cells[subItem];
}

void CEListCtrl::SetCellData(int item, int subItem, void* userData)
{
    ELItem* cell = GetCell(item, subItem);
    if (!cell || cell->userData == userData)
        return;
    ReleaseCellData(item, subItem, *cell);
    cell->userData = userData;
}

void CEListCtrl::ReleaseCellData(int item, int subItem, ELItem& cell)
{
    const CWnd* owner = cell.userData ? GetOwner() : nullptr;
    if (!owner)
        return;
    NMLISTVIEW notice{};
    notice.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), ELN_DELETECELLDATA};
    notice.iItem = item;
    notice.iSubItem = subItem;
    notice.lParam = reinterpret_cast<LPARAM>(std::exchange(cell.userData, nullptr));
    owner->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

// Hands the row's user data back. The caller keeps the cells until the native row, which points at them, is gone.
std::unique_ptr<ELItem[]> CEListCtrl::ReleaseRow(int item)
{
    const std::span<ELItem> cells = GetCells(item);
    for (int column = 0; column < std::ssize(cells); ++column)
        ReleaseCellData(item, column, cells[column]);
    return std::unique_ptr<ELItem[]>(cells.data());
}

LRESULT CEListCtrl::OnDeleteItem(WPARAM item, LPARAM)
{
    const auto cells = ReleaseRow(static_cast<int>(item));
    return Default();
}

LRESULT CEListCtrl::OnDeleteAllItems(WPARAM, LPARAM)
{
    const CSuspendedRedraw suspended(m_redraw ? m_hWnd : nullptr);
    std::vector<std::unique_ptr<ELItem[]>> rows(GetItemCount());
    for (int item = static_cast<int>(rows.size()); auto& row : rows)
        row = ReleaseRow(--item);
    m_hotRow = m_hotColumn = -1;
    return Default();
}

LRESULT CEListCtrl::OnSetRedraw(WPARAM redraw, LPARAM)
{
    m_redraw = redraw != FALSE;
    return Default();
}

// The wrapper asks every control. The list has no skin, and the numbers lie in the native class's private range.
LRESULT CEListCtrl::OnSkinQuery(WPARAM, LPARAM)
{
    return 0;
}

const char* CEListCtrl::GetCellText(int item, int subItem)
{
    const ELItem* cell = GetCell(item, subItem);
    return cell && !cell->tipText.empty() ? cell->tipText.c_str() : nullptr;
}

bool CEListCtrl::GetCellRect(int item, int subItem, RECT* out) const
{
    // The native bounds of column 0 are the whole row's, so the header says where a column lies.
    CRect column;
    if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= ColumnCount() ||
        !GetItemRect(item, out, LVIR_BOUNDS) || !GetHeaderCtrl()->GetItemRect(subItem, column))
        return false;
    out->right = out->left + column.right;
    out->left += column.left;
    return true;
}

void CEListCtrl::RedrawItem(int item, int subItem)
{
    if (!m_redraw)
        return;
    if (item == kAll)
        return Invalidate(false);
    if (const int top = GetTopIndex(); item < top || item > top + GetCountPerPage())
        return;
    CRect area;
    if (subItem == kAll ? GetItemRect(item, area, LVIR_BOUNDS) : GetCellRect(item, subItem, area))
        InvalidateRect(area, false);
}

int CEListCtrl::GetColumnImage(int column) const
{
    HDITEM item{};
    item.mask = HDI_IMAGE;
    return column >= 0 && column < ColumnCount() && GetHeaderCtrl()->GetItem(column, &item) ? item.iImage : -1;
}

bool CEListCtrl::SetColumnImage(int column, int image)
{
    HDITEM item{};
    item.mask = HDI_IMAGE;
    item.iImage = image;
    return column >= 0 && column < ColumnCount() && GetHeaderCtrl()->SetItem(column, &item);
}

int CEListCtrl::CountCheckedCells(int column) const
{
    int checked = 0;
    for (int item = 0, count = GetItemCount(); item < count; ++item)
    {
        if (const ELItem* cell = GetCell(item, column); cell && cell->checkState == ELItem::Checked)
            ++checked;
    }
    return checked;
}
