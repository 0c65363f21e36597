/*
 * Exercises CAceListCtrl through a small subclass that fills rows, clicks cells and headers, and
 * reads the outcome back as strings and pixels. Text goes into column 1 and the row's check into
 * column 0, so Names and Checks give the order and state of the rows at a glance. The subclass
 * also intercepts messages to record handed-back attachments and to count item lookups, while its
 * host records column clicks. Later tests cover cell drawing, progress, tool tips, dragging rows
 * to another window, and leaks.
 */
#include "mfc/AceListCtrl.h"

#include "Host.h"
#include "WindowScopes.h"
#include "ui/RowReceiver.h"
#include "ui/StripedBitmap.h"

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr int kColumnWidth = 208;
constexpr COLORREF kClearBox = kRed;
constexpr COLORREF kCheckedBox = kGreen;

class List : public CAceListCtrl
{
public:
    explicit List(CWnd& parent)
    {
        Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 700, 200), &parent, IDC_LINE);
        m_images.Create(14, 14, ILC_COLOR24 | ILC_MASK, 0, 4);
        // The 42 x 14 strip yields three images: 0 is a plain blue picture for cells, 1 the clear
        // box and 2 the checked box. Swapping colours here changes what HeaderBox reports.
        m_images.Add(StripedBitmap({42, 14}, {kBlue, kClearBox, kCheckedBox}), kColorKey);
        SetImageList(m_images, LVSIL_SMALL);
        for (int column = 0; column < 3; ++column)
            InsertColumn(column, "열", LVCFMT_LEFT, kColumnWidth);
    }

    void Fill(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            const int row = AddRow();
            SetCellText(row, 1, name);
            // Setting the check to false explicitly matters: it addresses the row's box in column
            // 0, which the click and sort tests rely on.
            SetCheck(row, false);
        }
    }

    [[nodiscard]] std::string Names() const
    {
        std::string names;
        for (int row = 0; row < GetItemCount(); ++row)
            names += GetItemText(row, 1);
        return names;
    }

    [[nodiscard]] std::string Checks() const
    {
        std::string checks;
        for (int row = 0; row < GetItemCount(); ++row)
            checks += IsChecked(row) ? 'x' : '-';
        return checks;
    }

    // Samples 8 pixels from the header's left end, which falls inside the 14 pixel box of the
    // first column.
    [[nodiscard]] COLORREF HeaderBox() const { return PixelAt(m_header, 8, m_header.GetClientRect().CenterPoint().y); }

    [[nodiscard]] COLORREF CellPixel(int row, int column, int x) const
    {
        const CRect cell = GetCellRect(row, column);
        return PixelAt(m_hWnd, cell.left + x, cell.CenterPoint().y);
    }

    void ClickHeader(int column)
    {
        // 100 pixels into a 208 pixel column is well away from the dividers, where a press would
        // start resizing the column.
        Click(m_header, {column * kColumnWidth + 100, 5});
        AfxPumpMessages();
    }

    void ClickCell(int row, int column)
    {
        Click(m_hWnd, GetCellRect(row, column).CenterPoint());
        AfxPumpMessages();
    }

    std::vector<LPARAM> handedBack;
    int rowLookups = 0;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The attachment arrives as lParam. It is recorded in order of arrival and not passed on
        // to the base class.
        if (message == WM_ALIST_DELETECELLDATA && wParam == IDC_LINE)
        {
            handedBack.push_back(lParam);
            return 0;
        }
        // Counts item requests as a measure of how often the list is searched; a test resets it
        // before the part it measures.
        rowLookups += message == LVM_GETITEM;
        return CAceListCtrl::WindowProc(message, wParam, lParam);
    }

    CImageList m_images;
};

class ListHost : public Host
{
public:
    std::vector<int> clickedColumns;

private:
    void OnColumnClick(NMHDR* notification, LRESULT* /*result*/)
    {
        clickedColumns.push_back(reinterpret_cast<NMLISTVIEW*>(notification)->iSubItem);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListHost, Host)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_LINE, &ListHost::OnColumnClick)
END_MESSAGE_MAP()

class AceListCtrl : public testing::Test
{
protected:
    ListHost m_host;
    // Declared after the host because it is created as its child, and so it is also destroyed
    // first.
    List m_list{m_host};
};
} // namespace

TEST_F(AceListCtrl, TheHeaderBoxShowsWhetherAllRowsAreCheckedAndChecksThemAll)
{
    m_list.Fill({"a", "b", "c"});
    m_list.ShowHeaderCheckBox(0);
    // The rows are checked out of order, leaving a gap at row 1. A header that looked at just the
    // first or last row would already show a check.
    m_list.SetCheck(2, true);
    m_list.SetCheck(0, true);
    EXPECT_EQ(m_list.HeaderBox(), kClearBox);
    m_list.SetCheck(1, true);
    EXPECT_EQ(m_list.HeaderBox(), kCheckedBox);
    m_list.SetCheck(0, false);
    EXPECT_EQ(m_list.HeaderBox(), kClearBox);
    // Row 3 does not exist in a list of three, so the call reports failure.
    EXPECT_FALSE(m_list.SetCheck(3, true));

    // Row 0 is clear at this point, so a click on a partly checked list checks everything; the
    // next one, on a full list, clears everything.
    m_list.ClickHeader(0);
    EXPECT_EQ(m_list.Checks(), "xxx");
    EXPECT_EQ(m_list.HeaderBox(), kCheckedBox);
    m_list.ClickHeader(0);
    EXPECT_EQ(m_list.Checks(), "---");
    // The parent is told of both clicks although the header used them for its box.
    EXPECT_THAT(m_host.clickedColumns, ElementsAre(0, 0));
}

TEST_F(AceListCtrl, CheckingEveryRowDoesNotScanTheListEachTime)
{
    constexpr int kRows = 200;
    {
        // Redrawing is held back while lookups are counted, and the scope has to end before the
        // header's pixel is read below.
        const CSuspendedRedraw suspended(m_list);
        for (int row = 0; row < kRows; ++row)
            m_list.AddRow();
        m_list.ShowHeaderCheckBox(0);
        m_list.rowLookups = 0;
        // Runs over the 200 rows twice, and the second pass finds them all checked. Scanning the
        // full list on every call would cost about 200 x 200 = 40,000 lookups in that pass alone,
        // against a limit of 2,000.
        for (int step = 0; step < 2 * kRows; ++step)
            m_list.SetCheck(step % kRows, true);
        // Adding and checking rows in turn makes the list incomplete and complete again 200 times.
        for (int row = 0; row < kRows; ++row)
            m_list.SetCheck(m_list.AddRow(), true);
        EXPECT_LT(m_list.rowLookups, 10 * kRows);
    }
    EXPECT_EQ(m_list.HeaderBox(), kCheckedBox);
}

TEST_F(AceListCtrl, TheHeaderBoxSeesAnUncheckedRowWhereverItMoves)
{
    // The unchecked row stays last, moves up when a row above it goes, or comes first because its
    // empty text sorts before the others.
    const std::function<void()> moves[] = {[] {}, [&] { m_list.DeleteItem(0); }, [&] { m_list.ClickHeader(1); }};
    m_list.EnableSort(true);
    for (const auto& move : moves)
    {
        m_list.DeleteAllItems();
        m_list.Fill({"b", "c"});
        m_list.ShowHeaderCheckBox(0);
        m_list.SetCheck(0, true);
        m_list.SetCheck(1, true);
        // Writes the cell directly instead of calling SetCheck, so the list gets no notice of the
        // new unchecked row through that call.
        m_list.GetCell(m_list.AddRow(), 0)->check = CellCheck::Unchecked;
        move();
        // Checks a row that is checked already. The header must still come out right, even though
        // this call changes nothing in the row.
        m_list.SetCheck(static_cast<int>(m_list.Checks().find('x')), true);
        EXPECT_EQ(m_list.HeaderBox(), kClearBox) << &move - moves;
    }
}

TEST_F(AceListCtrl, TheHeaderBoxSeesARowThatOthersPutAboveTheCheckedOnes)
{
    // LVM_SORTITEMSEX passes row indices to the comparison, so second minus first turns the order
    // round.
    const auto reversed = [](LPARAM first, LPARAM second, LPARAM) -> int { return static_cast<int>(second - first); };
    const std::function<void()> moves[] = {
        [&] { m_list.InsertItem(0, ""); },
        [&] { m_list.SendMessage(LVM_SORTITEMSEX, 0, reinterpret_cast<LPARAM>(+reversed)); },
    };
    for (const auto& move : moves)
    {
        m_list.DeleteAllItems();
        m_list.Fill({"a", "b", "c"});
        m_list.ShowHeaderCheckBox(0);
        m_list.SetCheck(0, true);
        m_list.SetCheck(1, true);
        move();
        // After the insertion this completes every row but the first; after the reversal the last
        // row is checked already. Either way the clear row is now on top.
        m_list.SetCheck(m_list.GetItemCount() - 1, true);
        EXPECT_EQ(m_list.Checks().front(), '-') << &move - moves;
        EXPECT_EQ(m_list.HeaderBox(), kClearBox) << &move - moves;
    }
}

TEST_F(AceListCtrl, AClickFlipsTheBoxOfItsCellUnlessTheRowIsDisabled)
{
    m_list.Fill({"a", "b", "c"});
    m_list.GetCell(1, 0)->enabled = false;
    // Row 2 gets a second box in column 2. Clicking its column 1 has no box to flip, and clicking
    // column 2 must leave the row's own check in column 0 alone.
    m_list.GetCell(2, 2)->check = CellCheck::Unchecked;
    m_list.ClickCell(0, 0);
    m_list.ClickCell(1, 0);
    m_list.ClickCell(2, 1);
    m_list.ClickCell(2, 2);
    EXPECT_EQ(m_list.Checks(), "x--");
    EXPECT_EQ(m_list.GetCell(2, 2)->check, CellCheck::Checked);
}

TEST_F(AceListCtrl, AColumnSortsAscendingFirstByTextValueOrCheck)
{
    m_list.Fill({"B", "가", "a"});
    // As text, 100 would come before 9. By value the order is 9, 10, 100, which gives the names 가,
    // a, B.
    for (int row = 0; const int value : {100, 9, 10})
    {
        m_list.GetCell(row, 2)->sortByValue = true;
        m_list.GetCell(row++, 2)->value = value;
    }
    m_list.SetCheck(1, true);
    m_list.ClickHeader(1);
    // Sorting is still off, so the click leaves the rows as they were filled.
    EXPECT_EQ(m_list.Names(), "B가a");

    m_list.EnableSort(true);
    // The first click on column 1 sorts upwards without regard to case, the second reverses it,
    // and moving to column 2 starts upwards again.
    for (const auto& [column, names] : {std::pair{1, "aB가"}, {1, "가Ba"}, {2, "가aB"}})
    {
        m_list.ClickHeader(column);
        EXPECT_EQ(m_list.Names(), names);
    }
    // No header box was asked for, so column 0 sorts like the others, with clear rows ahead of
    // checked ones.
    m_list.ClickHeader(0);
    EXPECT_EQ(m_list.Checks(), "--x");
}

TEST_F(AceListCtrl, EveryAttachmentIsHandedBackOnceHoweverItsRowGoes)
{
    // The marks are small numbers posing as pointers, so each one can be recognised when it comes
    // back.
    const auto attach = [&](int row, int column, LPARAM mark) {
        m_list.GetCell(row, column)->attachment = reinterpret_cast<void*>(mark);
    };
    m_list.Fill({"a", "b", "c"});
    attach(0, 0, 1);
    attach(1, 0, 2);
    attach(1, 2, 3);
    attach(2, 0, 4);
    EXPECT_FALSE(m_list.DeleteItem(3));
    m_list.DeleteItem(1);
    EXPECT_THAT(m_list.handedBack, ElementsAre(2, 3));
    m_list.DeleteAllItems();
    m_list.Fill({"d"});
    attach(0, 1, 5);
    m_host.DestroyWindow();
    // Within a row the cells come back from left to right (2, 3). DeleteAllItems hands back the
    // lower row first (4, then 1), and destroying the parent releases the last one.
    EXPECT_THAT(m_list.handedBack, ElementsAre(2, 3, 4, 1, 5));
}

TEST_F(AceListCtrl, CellsAreDrawnInTheirOwnColoursUntilSelected)
{
    m_list.Fill({"a"});
    m_list.GetCell(0, 1)->backColour = kGreen;
    m_list.GetCell(0, 1)->imageIndex = 0;
    // The column is added after the row exists, so the row needs a usable cell for it when it is
    // painted.
    m_list.InsertColumn(3, "later", LVCFMT_LEFT, 50);
    EXPECT_EQ(m_list.CellPixel(0, 1, 2), kGreen);
    // The image begins 3 pixels into the cell; the pixel before it still shows the cell's own
    // background.
    EXPECT_EQ(m_list.CellPixel(0, 1, 3), kBlue);
    EXPECT_EQ(m_list.CellPixel(0, 3, 10), GetSysColor(COLOR_WINDOW));

    // The list needs the focus for the system highlight colour. Without full-row selection that
    // covers column 0 alone, and the green cell keeps its colour.
    m_list.SetFocus();
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(m_list.CellPixel(0, 0, 30), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(m_list.CellPixel(0, 1, 100), kGreen);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.Invalidate();
    EXPECT_EQ(m_list.CellPixel(0, 1, 100), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(AceListCtrl, AProgressCellGivesEachPercentWholePixels)
{
    m_list.Fill({"a"});
    AListCell& cell = *m_list.GetCell(0, 2);
    cell.progress = true;
    cell.showProgressText = false;
    const int middle = m_list.GetCellRect(0, 2).CenterPoint().y;
    // A strip one pixel high through the middle of the cell, 3 pixels short of either side, so
    // that the cell's edges do not count as ink.
    const CRect inside(2 * kColumnWidth + 3, middle, 3 * kColumnWidth - 3, middle + 1);
    // At 50 the fill ends at 102, which fits two whole pixels per percent from an offset of 2. At
    // 150 it fills the strip to its end at 208 - 3 = 205 and goes no further.
    for (const auto& [value, right] : {std::pair{50, 102}, {150, 205}})
    {
        cell.value = value;
        m_list.Invalidate();
        EXPECT_EQ(InkOf(m_list, inside, RGB(0xCD, 0xCD, 0xCD)).right, 2 * kColumnWidth + right);
    }
}

TEST(AceListProgress, TheLabelIsNoFormatString)
{
    EXPECT_EQ(CAceListCtrl::FormatProgress("", 42), "42%");
    // The first %d takes the number and %% becomes a single percent sign, so %%d stays as a
    // literal %d. Other sequences, and the lone percent sign at the end, pass through unchanged.
    // An empty label gives the bare percentage.
    EXPECT_EQ(CAceListCtrl::FormatProgress("%d건 %%d %s %n%", 7), "7건 %d %s %n%");
    EXPECT_EQ(CAceListCtrl::FormatProgress("대기", 0), "대기");
}

TEST_F(AceListCtrl, TheTipOfACellIsShownOverIt)
{
    m_list.Fill({"a", "b"});
    m_list.GetCell(1, 1)->toolTip = "중복된 이름";
    m_list.EnableToolTips();
    MoveMouse(m_list, m_list.GetCellRect(1, 1).CenterPoint());

    HWND tip = nullptr;
    ASSERT_TRUE(PumpAppUntil([&] { return (tip = FindTopWindow({.className = TOOLTIPS_CLASS})) != nullptr; }));
    std::array<wchar_t, 80> text{};
    TOOLINFOW tool{};
    // The V2 size leaves out the structure's last field, so older common controls accept it as
    // well.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    SendMessage(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // The first message identifies the current tool and has no buffer to write to. The buffer is
    // attached for the second one, whose wParam is its capacity in characters.
    tool.lpszText = text.data();
    SendMessage(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text.data(), L"중복된 이름");
}

TEST_F(AceListCtrl, ADraggedRowNamesItsParentToTheWindowItIsDroppedOn)
{
    m_list.Fill({"a"});
    Host target({950, 100, 1100, 300});
    Receiver receiver;
    DragRow(m_list, m_list.GetCellRect(0, 1).CenterPoint(), target, receiver);

    // The drag names the list's parent as its source, not the list itself.
    EXPECT_EQ(receiver.source, m_host.m_hWnd);
    ASSERT_NE(receiver.kept, nullptr);
    // The receiver keeps the data object beyond the drop. By then it no longer delivers the row,
    // and the receiver's reference is the last one, so releasing it gives zero.
    EXPECT_TRUE(FAILED(Receiver::Fetch(receiver.kept, RowDragFormat())));
    EXPECT_EQ(receiver.kept->Release(), 0U);
}

TEST_F(AceListCtrl, FillingPaintingAndDestroyingLeavesNothingBehind)
{
    // The fixture's own list goes first, so that the rounds measure just the lists they create.
    m_list.DestroyWindow();
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        List list(m_host);
        list.Fill({"a", "b"});
        list.GetCell(0, 1)->bold = true;
        list.GetCell(1, 2)->progress = true;
        list.EnableSort(true);
        list.ClickHeader(1);
        // The host outlives the rounds; without this its records of clicks and messages would grow
        // with each one.
        m_host.clickedColumns.clear();
        m_host.Forget();
    }));
}
