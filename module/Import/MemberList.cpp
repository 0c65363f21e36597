#include "Import/MemberList.h"

#include "WindowScopes.h"
#include "mfc/gdiplus/EGPColor.h"
#include "res/resource.h"

namespace Import
{
void MemberList::LoadStatusIcons()
{
    CBitmap strip;
    BITMAP size{};
    if (!strip.LoadBitmap(IDB_STATUS_ICONS) || !strip.GetBitmap(&size))
        return;
    m_imageList.Create(size.bmHeight, size.bmHeight, ILC_COLOR24 | ILC_MASK, size.bmWidth / size.bmHeight, 0);
    m_imageList.Add(strip, kColorKey);
    SetImageList(m_imageList, LVSIL_SMALL);
}

void MemberList::Clear()
{
    const CSuspendedRedraw suspended(m_hWnd);
    DeleteAllItems();
    for (int column = m_map.GetCount(); column >= 0; --column)
        DeleteColumn(column);
    m_map = ColumnMap();
}

void MemberList::Fill(const CSheetReader& sheet)
{
    constexpr int kStatusWidth = 25;

    const CSuspendedRedraw suspended(m_hWnd);
    m_map = ColumnMap(sheet.Columns());
    InsertColumn(0, "", LVCFMT_CENTER, kStatusWidth);
    for (int column = 1; column <= sheet.Columns(); ++column)
        InsertColumn(column, m_map.FieldAt(column).title, LVCFMT_CENTER, m_map.FieldAt(column).width);

    const EGPTextLine noText("");
    for (int row = 0; row < sheet.Rows(); ++row)
    {
        if (InsertItem(row, noText) != row)
            return Clear();
        for (int column = 0; column < sheet.Columns(); ++column)
            SetItemText(row, column + 1, sheet.Text(row, column).c_str());
    }
    MaskPasswords();
}

void MemberList::MapColumn(int column, Field field)
{
    const CSuspendedRedraw suspended(m_hWnd);
    if (const int vacated = m_map.Assign(column, field); vacated != ColumnMap::kNoColumn)
        ShowColumnTitle(vacated);
    ShowColumnTitle(column);
    MaskPasswords();
}

void MemberList::ShowColumnTitle(int column)
{
    const _FIELD& field = m_map.FieldAt(column);
    LVCOLUMN heading{};
    heading.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    heading.fmt = LVCFMT_CENTER;
    heading.pszText = const_cast<char*>(field.title);
    heading.cx = field.width;
    SetColumn(column, &heading);
}

// The sheet's own heading counts too: its passwords need not be where the mapping expects them, or be mapped at all.
void MemberList::MaskPasswords()
{
    const char* title = g_ImportFields[static_cast<size_t>(Field::Password)].title;
    for (int column = 1; column <= m_map.GetCount(); ++column)
    {
        const bool masked = column == m_map.ColumnOf(Field::Password) ||
                            ETextView(GetCell(kHeadingRow, column)->text.GetText()).Trimmed() == title;
        for (int row = kFirstMember, rows = GetItemCount(); row < rows; ++row)
            GetCell(row, column)->masked = masked;
    }
}

RowValues MemberList::GetValues(int row) const
{
    const std::span<const ELItem> cells = GetCells(row);
    RowValues values;
    for (const _FIELD& entry : g_ImportFields)
    {
        if (const int column = m_map.ColumnOf(entry.field); column != ColumnMap::kNoColumn)
            values[entry.field] = cells[column].text.GetText();
    }
    return values;
}

std::vector<std::string_view> MemberList::GetIds() const
{
    std::vector<std::string_view> ids(GetItemCount());
    for (int row = kFirstMember; row < std::ssize(ids); ++row)
    {
        if (const ELItem* cell = GetCell(row, m_map.ColumnOf(Field::Id)))
            ids[row] = cell->text.GetText();
    }
    return ids;
}

MLIData& MemberList::GetRecord(int row)
{
    return *static_cast<MLIData*>(GetCells(row).front().userData);
}

const MLIData& MemberList::GetRecord(int row) const
{
    return *static_cast<const MLIData*>(GetCells(row).front().userData);
}

void MemberList::ClearTips(int row)
{
    for (ELItem& cell : GetCells(row))
        cell.tipText.clear();
}

void MemberList::ShowStatus(int row, StatusIcon icon, RowColors colors, const char* tip)
{
    const std::span<ELItem> cells = GetCells(row);
    for (ELItem& cell : cells)
    {
        cell.textColour = colors.text;
        cell.backColour = colors.back;
    }
    cells.front().imageIndex = static_cast<int>(icon);
    cells.front().tipText = tip;
    RedrawItem(row);
}

void MemberList::MarkCells(int row, uint32_t outcome, std::span<const CellMark> marks)
{
    for (const CellMark& mark : marks)
    {
        ELItem* cell = outcome & mark.bit ? GetCell(row, m_map.ColumnOf(mark.field)) : nullptr;
        if (!cell)
            continue;
        cell->textColour = mark.color;
        cell->tipText = mark.tip;
        if (CEString path; mark.field == Field::Department)
            cell->tipText.append("\n ").append(*GetRecord(row).path.GetPath(&path));
    }
}
} // namespace Import
