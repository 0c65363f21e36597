#include "Host.h"
#include "mfc/EListCtrl.h"
#include "res/resource.h"
#include "ui/RowReceiver.h"

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
constexpr int kColumnWidth = 109; // leaves a progress track of 100 pixels

class List : public ControlTest
{
protected:
    // Subclassed, as in a dialog.
    List()
    {
        InitCommonControls();
        m_list.SubclassWindow(CreateWindow(WC_LISTVIEW, "", kShown | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 10, 10,
                                           500, 300, m_host, reinterpret_cast<HMENU>(7), nullptr, nullptr));
    }

    void Fill(int rows)
    {
        for (int column = 0; column < 4; ++column)
            m_list.InsertColumn(column, "항목", LVCFMT_LEFT, kColumnWidth);
        m_list.SendMessage(WM_SETREDRAW, FALSE);
        for (int row = 0; row < rows; ++row)
            m_list.InsertItem(-1, EGPTextLine());
        m_list.SendMessage(WM_SETREDRAW, TRUE);
        m_list.Invalidate();
    }

    ELItem& Cell(int row, int column) { return *m_list.GetCell(row, column); }

    CRect Box(int row, int column) const
    {
        CRect box;
        m_list.GetCellRect(row, column, box);
        return box;
    }

    ARGB ColorIn(int row, int column, int x = 100)
    {
        const CRect box = Box(row, column);
        return ColorAt(m_list, box.left + x, box.CenterPoint().y);
    }

    void ClickCell(int row, int column)
    {
        Click(m_list, Box(row, column).CenterPoint());
        PumpPending();
    }

    void ClickHeader(int column)
    {
        Click(*m_list.GetHeaderCtrl(), {column * kColumnWidth + 50, 8});
        PumpPending();
    }

    std::vector<std::tuple<int, int, LPARAM>> Notices()
    {
        std::vector<std::tuple<int, int, LPARAM>> notices;
        for (const NMLISTVIEW& notice : std::exchange(m_host.listNotices, {}))
            notices.emplace_back(notice.iItem, notice.iSubItem, notice.lParam);
        return notices;
    }

    CEListCtrl m_list;
};

TEST_F(List, KeepsTextsAndRefusesCellsThatARowDoesNotHave)
{
    EXPECT_EQ(m_list.InsertItem(0, EGPTextLine("x")), -1);
    Fill(2);
    EXPECT_EQ(m_list.InsertItem(-5, EGPTextLine("첫째").AddText(" 칸")), 2);
    const std::string longText(3000, 'x');
    EXPECT_TRUE(m_list.SetItemText(2, 3, longText.c_str()));
    EXPECT_EQ(m_list.GetItemText(2, 0), "첫째 칸");
    EXPECT_EQ(m_list.GetItemText(2, 3), longText.c_str());
    EXPECT_EQ(Box(1, 0).Size(), CSize(kColumnWidth, 24));

    m_list.InsertColumn(4, "later", LVCFMT_LEFT, 30);
    for (const auto& [row, column] : {std::pair(-1, 0), {3, 0}, {0, -1}, {0, 4}})
    {
        EXPECT_FALSE(m_list.SetItemText(row, column, "x"));
        EXPECT_EQ(m_list.GetCellText(row, column), nullptr);
    }
    EXPECT_EQ(ColorIn(0, 4, 10), kOpaqueWhite);
}

TEST_F(List, HandsEachUserDataBackExactlyOnce)
{
    const auto attach = [&](int row, int column, LPARAM data) {
        m_list.SetCellData(row, column, reinterpret_cast<void*>(data));
    };
    Fill(4);
    attach(0, 0, 1);
    attach(0, 0, 2);
    attach(1, 1, 3);
    attach(2, 2, 4);
    EXPECT_THAT(Notices(), ElementsAre(FieldsAre(0, 0, 1)));
    m_list.DeleteItem(1);
    EXPECT_THAT(Notices(), ElementsAre(FieldsAre(1, 1, 3)));
    m_list.DeleteAllItems();
    EXPECT_THAT(Notices(), ElementsAre(FieldsAre(1, 2, 4), FieldsAre(0, 0, 2)));
    EXPECT_EQ(m_list.GetItemCount(), 0);

    attach(m_list.InsertItem(0, EGPTextLine()), 3, 5);
    m_host.DestroyWindow();
    EXPECT_THAT(Notices(), ElementsAre(FieldsAre(0, 3, 5)));
}

TEST_F(List, ARowShowsItsCellsColoursUnlessItIsHotOrSelected)
{
    Fill(3);
    Cell(1, 1).backColour = kRed;
    Cell(1, 2).backColour = 0x00FF0000;
    m_list.RedrawItem(1);
    EXPECT_EQ(ColorIn(1, 1), kRed);
    EXPECT_EQ(ColorIn(1, 2), kOpaqueWhite);

    MoveMouse(m_list, Box(1, 3).CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return ColorIn(1, 1) == m_list.m_backHot; }));
    MoveMouse(m_host, {590, 390});
    EXPECT_TRUE(PumpUntil([&] { return ColorIn(1, 1) == kRed; }));
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(ColorIn(1, 1), m_list.m_backSelected);

    const CPoint formerRow = Box(1, 1).CenterPoint();
    m_list.DeleteAllItems();
    EXPECT_EQ(ColorAt(m_list, formerRow.x, formerRow.y), kOpaqueWhite);
}

TEST_F(List, DrawsTextAfterItsImageOrAsItsFormatSays)
{
    const auto ink = [&](int row, int column) {
        CRect box = Box(row, column);
        box.DeflateRect(1, 1);
        CRect found = InkOf(m_list, box);
        found.OffsetRect(-Box(row, column).left, 0);
        return found;
    };
    Fill(3);
    m_list.m_imageList.Create(IDB_STATUS_ICONS, 16, 0, kColorKey);
    m_list.SetImageList(m_list.m_imageList, LVSIL_SMALL);
    for (int row = 0; row < 3; ++row)
        m_list.SetItemText(row, 1, "가나");
    Cell(1, 1).imageIndex = 3;
    Cell(2, 1).format = HDF_RIGHT;

    EXPECT_LT(ink(0, 1).left, 8);
    EXPECT_EQ(ink(1, 1).right, ink(0, 1).right + 16);
    EXPECT_GT(ink(2, 1).right, kColumnWidth - 8);
}

TEST_F(List, AProgressBarIsAsLongAsItsValue)
{
    Fill(1);
    Cell(0, 1).progressStyle = 0;
    for (const auto& [value, length] : {std::pair(0, 0), {40, 40}, {150, 100}})
    {
        Cell(0, 1).value = value;
        m_list.RedrawItem(0, 1);
        EXPECT_EQ(ColorIn(0, 1, 4 + length - 1) == m_list.m_progressColour, length > 0) << value;
        EXPECT_EQ(ColorIn(0, 1, 4 + length), kOpaqueWhite) << value;
    }
}

TEST_F(List, CheckBoxesAndTheirHeaderFollowEachOther)
{
    Fill(3);
    for (int row = 0; row < 3; ++row)
        Cell(row, 2).checkState = ELItem::CheckBox;
    m_list.SetColumnImage(2, CEListCtrl::kHeaderUnchecked);
    const auto state = [&] { return std::pair(m_list.CountCheckedCells(2), m_list.GetColumnImage(2)); };

    ClickHeader(2);
    EXPECT_THAT(state(), FieldsAre(3, CEListCtrl::kHeaderChecked));
    EXPECT_THAT(Notices(), ElementsAre(FieldsAre(-1, 2, 0))) << "the owner hears of the click too";
    ClickCell(1, 2);
    EXPECT_THAT(state(), FieldsAre(2, CEListCtrl::kHeaderUnchecked));
    ClickCell(1, 2);
    EXPECT_THAT(state(), FieldsAre(3, CEListCtrl::kHeaderChecked));
    ClickHeader(2);
    EXPECT_THAT(state(), FieldsAre(0, CEListCtrl::kHeaderUnchecked));
}

TEST_F(List, AToggleSwitchesUnlessItsRowIsDisabled)
{
    Fill(2);
    Cell(0, 0).rowEnabled = false;
    for (int row = 0; row < 2; ++row)
    {
        Cell(row, 1).checkState = ELItem::ToggleOff;
        Cell(row, 1).image = {IDB_CLOSE_BUTTON, EGPImage::Kind::Bitmap, 0};
        ClickCell(row, 1);
    }
    EXPECT_EQ(Cell(0, 1).checkState, ELItem::ToggleOff);
    EXPECT_EQ(Cell(1, 1).checkState, ELItem::ToggleOn);
}

TEST_F(List, SortsByValueOnlyWhenAskedAndTurnsAroundOnTheNextClick)
{
    Fill(3);
    for (int row = 0; const int value : {20, 30, 10})
        Cell(row++, 1).value = value;
    const auto sorted = [&] {
        ClickHeader(1);
        return std::vector{Cell(0, 1).value, Cell(1, 1).value, Cell(2, 1).value};
    };
    EXPECT_THAT(sorted(), ElementsAre(20, 30, 10));
    m_list.m_sortOnClick = true;
    EXPECT_THAT(sorted(), ElementsAre(10, 20, 30));
    EXPECT_THAT(sorted(), ElementsAre(30, 20, 10));
}

TEST_F(List, ShowsTheTooltipOfTheCellUnderTheMouse)
{
    Fill(3);
    Cell(2, 1).tipText = "잘못된 ID입니다.";
    EXPECT_EQ(m_list.OnToolHitTest(Box(2, 1).CenterPoint(), nullptr), 2002);
    EXPECT_EQ(m_list.OnToolHitTest({50, 280}, nullptr), -1);

    MoveMouse(m_list, Box(2, 1).CenterPoint());
    EXPECT_TRUE(PumpUntil([] { return FindTopWindow({.className = TOOLTIPS_CLASS, .text = "잘못된 ID"}); }))
        << DescribeWindows();
}

TEST_F(List, ScrollsByItsSkinnedBarsPageAndThumb)
{
    Fill(200);
    ASSERT_TRUE(PumpUntil([&] { return SkinnedBar(m_list, SB_VERT); }));
    HWND bar = SkinnedBar(m_list, SB_VERT);
    Click(bar, {8, 280});
    EXPECT_TRUE(PumpUntil([&] { return m_list.GetTopIndex() == m_list.GetCountPerPage(); }));

    // The list's own loop runs the drag, so all of the gesture waits in the queue.
    MoveMouse(bar, {8, 35});
    PressMouse();
    MoveMouse(bar, {8, 295});
    ReleaseMouse();
    EXPECT_TRUE(PumpUntil([&] { return m_list.GetTopIndex() == 200 - m_list.GetCountPerPage(); }));
    EXPECT_TRUE(PumpUntil([&] { return ColorAt(bar, 8, 285) == 0xFFBCBCBC; }));
}

TEST_F(List, ADraggedRowNamesTheDialogAndNotTheContainer)
{
    Fill(1);
    CWnd target;
    target.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(700, 40, 800, 140), &m_host, 0);
    Receiver receiver;
    DragRow(m_list, Box(0, 1).CenterPoint(), target, receiver);

    EXPECT_EQ(receiver.source, m_host.m_hWnd);
    ASSERT_NE(receiver.kept, nullptr);
    receiver.kept->Release();
}

TEST_F(List, PassesDroppedFilesToTheDialogAndNotToItsContainer)
{
    m_list.SendMessage(WM_DROPFILES, 42);
    EXPECT_THAT(m_host.commands, ElementsAre(Host::Message{WM_DROPFILES, 42, 0}));
}
} // namespace
