/*
 * Keeps a sheet's rows with a check box and a record for each. AppendRow adds the texts first;
 * SetRecord later attaches a record to the check column's cell and copies its checked and
 * selectable states into the row. From then on clicks change only the cell, so the row's box and
 * the record's checked field can differ. The record is freed when it is replaced or when the list
 * reports its cell data deleted.
 */
#include "Wizard/VukListCtrl.h"

#include "util/Encoding.h"

#include <algorithm>

namespace
{
constexpr COLORREF kSelectedRowColour = RGB(216, 218, 236);
constexpr COLORREF kCheckedRowColour = RGB(255, 209, 155);
constexpr COLORREF kPlainRowColour = RGB(255, 255, 255);

// What a cell shows of its text: the start, on one line.
std::string CellPreview(const std::string& text)
{
    constexpr size_t kLongest = 250;
    // Where char is signed, the bytes of Korean text are negative; the first test keeps them from
    // passing for control characters.
    const auto isControl = [](auto character) { return character > 0 && character < ' '; };
    if (text.size() <= kLongest && std::ranges::none_of(text, isControl))
        return text;

    // Cut as wide characters, so that no character of several bytes is split. The limit counts
    // bytes above but wide characters here: 300 bytes that make 150 characters are kept whole.
    std::wstring line = EToWide(text).substr(0, kLongest);
    std::ranges::replace_if(line, isControl, L' ');
    return EFromWide(line);
}
} // namespace

BEGIN_MESSAGE_MAP(CVukListCtrl, CAceListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(NM_CLICK, &CVukListCtrl::OnRowClick)
    ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CVukListCtrl::OnHeadingClick)
    ON_MESSAGE(WM_ALIST_DELETECELLDATA, &CVukListCtrl::OnDeleteCellData)
END_MESSAGE_MAP()

void CVukListCtrl::AddColumns(int count)
{
    constexpr int kLeastWidth = 90;
    InsertColumn(kCheckColumn, "선택", LVCFMT_LEFT, kCheckColumnWidth);
    for (int column = kCheckColumn + 1; column < count; ++column)
        InsertColumn(column, "", LVCFMT_LEFT, kLeastWidth);
}

void CVukListCtrl::SetHeading(int column, const char* text)
{
    LVCOLUMN heading{};
    // The mask names the text alone, so the column keeps its width and alignment.
    heading.mask = LVCF_TEXT;
    heading.pszText = const_cast<char*>(text);
    SetColumn(column, &heading);
}

void CVukListCtrl::FitColumns()
{
    constexpr int kSampleRows = 30;
    constexpr int kMostWidth = 200;
    constexpr int kMargins = 16;

    const int rows = std::min(GetItemCount(), kSampleRows);
    for (int column = kCheckColumn + 1; column < m_header.GetItemCount(); ++column)
    {
        // Starting from the present width keeps a column from shrinking, unless it is wider than
        // the limit. At a width of 90, a text of 100 pixels gives 116, and one of 300 gives 200.
        int width = GetColumnWidth(column);
        for (int row = 0; row < rows; ++row)
            width = std::max(width, ListView_GetStringWidth(m_hWnd, GetItemText(row, column).GetString()) + kMargins);
        SetColumnWidth(column, std::min(width, kMostWidth));
    }
}

void CVukListCtrl::AppendRow(std::span<const std::string> texts)
{
    const int row = AddRow();
    if (row < 0)
        throw std::bad_alloc();
    GetCell(row, kCheckColumn)->check = CellCheck::Unchecked;
    for (int column = 0; column < std::ssize(texts); ++column)
    {
        if (texts[column].empty())
            continue;
        // The cell keeps the full text, while the control gets only the preview.
        GetCell(row, column)->text = texts[column].c_str();
        SetItemText(row, column, CellPreview(texts[column]).c_str());
    }
}

void CVukListCtrl::DeleteUncheckedRows()
{
    // Runs from the end, because a deletion moves the later rows up. Going forward, deleting row 2
    // would bring row 3 into its place, and the loop would skip it.
    for (int row = GetItemCount() - 1; row >= 0; --row)
    {
        if (!IsChecked(row))
            DeleteItem(row);
    }
    ShowHeaderCheckBox(kCheckColumn);
}

// Records

CVukListData* CVukListCtrl::GetRecord(int row) const
{
    const AListCell* cell = GetCell(row, kCheckColumn);
    return cell ? static_cast<CVukListData*>(cell->attachment) : nullptr;
}

void CVukListCtrl::SetRecord(int row, std::unique_ptr<CVukListData> record)
{
    AListCell* first = GetCell(row, kCheckColumn);
    // The record is still owned by the parameter here, and is freed with it.
    if (!first)
        return;
    if (record->checked != IsChecked(row))
        SetCheck(row, record->checked);
    if (!record->selectable)
    {
        // The loop ends at the first column for which GetCell returns null. Nothing here enables
        // the cells again, so a later selectable record does not make the row selectable.
        for (int column = 0; AListCell* cell = GetCell(row, column); ++column)
            cell->enabled = false;
    }
    // The row takes ownership of the new record, and the one it replaces is freed. On the first
    // call that is null, which delete ignores.
    delete static_cast<CVukListData*>(std::exchange(first->attachment, record.release()));
}

LRESULT CVukListCtrl::OnDeleteCellData(WPARAM, LPARAM record)
{
    delete reinterpret_cast<CVukListData*>(record);
    return 0;
}

CString CVukListCtrl::GetCellValue(int item, int /*column*/)
{
    const CVukListData* record = GetRecord(item);
    return record ? record->status : CString();
}

void CVukListCtrl::GetItemColors(int item, bool /*subItem*/, COLORREF* /*text*/, COLORREF* back)
{
    // The selection colour hides the check colour while a row is selected.
    if (GetItemState(item, LVIS_SELECTED))
        *back = kSelectedRowColour;
    else
        *back = IsChecked(item) ? kCheckedRowColour : kPlainRowColour;
}

// Checking

bool CVukListCtrl::IsSelectable(int row) const
{
    const AListCell* cell = GetCell(row, kCheckColumn);
    return cell && cell->enabled;
}

void CVukListCtrl::CheckAll(int firstRow)
{
    // Sets the cells directly and repaints once at the end. Rows before firstRow keep their state,
    // yet the heading's box is shown as checked.
    for (int row = GetItemCount() - 1; row >= firstRow; --row)
    {
        if (IsSelectable(row))
            GetCell(row, kCheckColumn)->check = CellCheck::Checked;
    }
    m_header.SetItemImage(kCheckColumn, kCheckedBoxImage);
    Invalidate(false);
}

void CVukListCtrl::UncheckAll()
{
    CheckColumn(kCheckColumn, false);
}

bool CVukListCtrl::IsHeaderBoxChecked() const
{
    return m_header.GetItemImage(kCheckColumn) == kCheckedBoxImage;
}

bool CVukListCtrl::IsAnyChecked() const
{
    int row = GetItemCount() - 1;
    // Ends at -1 when no row is checked. An empty list starts there.
    while (row >= 0 && !IsChecked(row))
        --row;
    return row >= 0;
}

void CVukListCtrl::OnLButtonDown(UINT keys, CPoint point)
{
    // Swallowing the press before the base list sees it also keeps a locked list from changing its
    // selection by mouse.
    if (!m_locked)
        CAceListCtrl::OnLButtonDown(keys, point);
}

// The base list takes the clicks in the check column.
void CVukListCtrl::OnRowClick(NMHDR* notification, LRESULT* result)
{
    LVHITTESTINFO hit{};
    hit.pt = reinterpret_cast<const NMITEMACTIVATE*>(notification)->ptAction;
    // Finds both the row and the column under the pointer, so that a click anywhere right of the
    // check column toggles the row.
    SubItemHitTest(&hit);
    if (!m_locked && hit.iSubItem > kCheckColumn && IsSelectable(hit.iItem))
    {
        SetCheck(hit.iItem, !IsChecked(hit.iItem));
        RedrawItems(hit.iItem, hit.iItem);
    }
    *result = 0;
}

// Left to the wizard. The base list would check the rows that are not selectable too.
BOOL CVukListCtrl::OnHeadingClick(NMHDR* /*notification*/, LRESULT* /*result*/)
{
    // From a handler of this kind, FALSE passes the notification on to the parent window.
    return FALSE;
}
