#include "core/Grid.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
// Rows across several blocks, then a column that makes every row wider, then rows again: each cell keeps its value,
// and the cells never set stay empty.
TEST(Grid, KeepsEveryCellWhileItGrowsByRowsAndByColumns)
{
    constexpr uint32_t kRows = 70'000;
    const auto value = [](uint32_t row, uint32_t column) { return row * 100 + column + 1; };
    Grid<uint32_t> grid;
    for (uint32_t row = 0; row < kRows; row += 7)
        grid.Reach(row, row % 3) = value(row, row % 3);
    grid.Reach(5, 40) = value(5, 40);
    grid.Reach(kRows + 1, 0) = value(kRows + 1, 0);

    ASSERT_EQ(grid.Rows(), kRows + 2);
    ASSERT_EQ(grid.Columns(), 41U);
    for (uint32_t row = 0; row < grid.Rows(); ++row)
        for (uint32_t column = 0; column < grid.Columns(); ++column)
        {
            const bool set = (row % 7 == 0 && row < kRows && column == row % 3) || (row == 5 && column == 40) ||
                             (row == kRows + 1 && column == 0);
            ASSERT_EQ(grid.Row(row)[column], set ? value(row, column) : 0) << row << ' ' << column;
        }
}
} // namespace
} // namespace QE
