#include "WindowScopes.h"
#include "gallery/Gallery.h"
#include "mfc/EListCtrl.h"
#include "res/resource.h"

namespace
{
using gallery::Sheet;

enum Column
{
    Status,
    Name,
    Mail,
    Chosen,
    Progress,
    Switch,
    Address,
};

void AddRow(CEListCtrl& list, int row)
{
    constexpr int kStatusIcons = 6;
    list.InsertItem(row, EGPTextLine());
    list.SetItemText(row, Name, CEString::Format("홍길동 %d", row + 1).c_str());
    list.SetItemText(row, Mail, CEString::Format("user%d@example.com", row + 1).c_str());
    list.SetItemText(row, Chosen, "등록");
    list.SetItemText(row, Address, "서울특별시 중구 세종대로 110");

    const std::span<ELItem> cells = list.GetCells(row);
    cells[Status].imageIndex = row % kStatusIcons;
    cells[Chosen].checkState = row % 2 == 0 ? ELItem::Checked : ELItem::Unchecked;
    cells[Progress].progressStyle = ELItem::kSortByValue;
    cells[Progress].value = row * 15 % 105;
    cells[Progress].text.Set(CEString::Format("%d%%", cells[Progress].value).View());
    cells[Switch].image = {IDB_CLOSE_BUTTON, EGPImage::Kind::Bitmap, 3};
    cells[Switch].checkState = row % 3 == 0 ? ELItem::ToggleOn : ELItem::ToggleOff;
    if (row % kStatusIcons == kStatusIcons - 1)
    {
        for (ELItem& cell : cells)
            cell.backColour = 0xFFF8CBAD;
        cells[Mail].textColour = 0xFFFF0000;
        cells[Mail].tipText = "등록된 ID입니다.";
    }
}

void ShowList(CWnd& parent, int rows)
{
    Sheet sheet(&parent, "목록", 700, 400);
    CEListCtrl list;
    list.Create(Sheet::kControl | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL, sheet.Place(674, 340), &sheet,
                1);
    list.m_sortOnClick = true;
    list.m_imageList.Create(IDB_STATUS_ICONS, 16, 0, kColorKey);
    list.SetImageList(list.m_imageList, LVSIL_SMALL);

    const std::pair<const char*, int> columns[] = {{"", 25},
                                                   {"이름", 90},
                                                   {"이메일", 160},
                                                   {"선택", 70},
                                                   {"진행", 120},
                                                   {"끄기", 50},
                                                   {"주소", rows > 5 ? 300 : 120}};
    for (int index = 0; const auto& [title, width] : columns)
        list.InsertColumn(index++, title, LVCFMT_CENTER, width);
    list.SetColumnImage(Chosen, CEListCtrl::kHeaderUnchecked);
    {
        const CSuspendedRedraw suspended(list);
        for (int row = 0; row < rows; ++row)
            AddRow(list, row);
    }
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    sheet.WaitPopup();
}

const gallery::Page kLong("list", [](CWnd& parent) { ShowList(parent, 60); });
const gallery::Page kShort("list-short", [](CWnd& parent) { ShowList(parent, 4); });
} // namespace
