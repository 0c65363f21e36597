// Filling the skinned list as the member import does, against a bare list view, and the memory that its cells take.

#include "Figure.h"
#include "Skins.h"
#include "WindowScopes.h"
#include "mfc/EListCtrl.h"
#include "mfc/app/InitGDIPlus.h"
#include "support/Leaks.h"

namespace
{
constexpr int kColumns = 14;
constexpr int kRounds = 3;
constexpr CRect kArea(0, 0, 900, 500);

void AddRow(CListCtrl& list, int row)
{
    list.InsertItem(row, "");
}

void AddRow(CEListCtrl& list, int row)
{
    list.InsertItem(row, EGPTextLine(""));
}

template <class List>
void Open(List& list, CWnd& parent)
{
    list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, kArea, &parent, 1);
    for (int column = 0; column < kColumns; ++column)
        list.InsertColumn(column, "항목", LVCFMT_LEFT, 90);
}

template <class List>
void Fill(List& list, int rows)
{
    const CSuspendedRedraw suspended(list);
    for (int row = 0; row < rows; ++row)
    {
        AddRow(list, row);
        for (int column = 1; column < kColumns; ++column)
            list.SetItemText(row, column, column % 4 == 1 ? "hong.gildong@example.com" : "010-1234-5678");
    }
}

// Up to the moment when the rows show.
template <class List>
double TimeFill(CWnd& parent)
{
    List list;
    Open(list, parent);
    return bench::Time([&] {
        Fill(list, 10'000);
        list.UpdateWindow();
    });
}
} // namespace

int main()
{
    g_GdiPlus.Start();
    RegisterSkins();
    CWnd parent;
    parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, kArea, nullptr, 0);

    bench::Times best;
    for (int round = 0; round < kRounds; ++round)
    {
        best.reference = std::min(best.reference, TimeFill<CListCtrl>(parent));
        best.ours = std::min(best.ours, TimeFill<CEListCtrl>(parent));
    }
    bench::ReportRatio("filling a visible list with 10,000 rows of 14 cells", "a bare list view", best, 3);

    CEListCtrl list;
    Open(list, parent);
    const long long before = test::CountHeapBytes();
    Fill(list, 50'000);
    bench::ReportLimit("the cells of 50,000 such rows", (test::CountHeapBytes() - before) / 1e6, "MB", 150);
}
