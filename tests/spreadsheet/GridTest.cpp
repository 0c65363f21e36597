#include "core/Grid.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
// Rows across several blocks, then a column that makes every row wider, then rows again: each cell keeps its value,
// and the cells never set stay empty. So it is too when blocks are made ready before they are needed, as another
// thread does while a sheet is read, and when the grid is moved on the way.
TEST(Grid, KeepsEveryCellWhileItGrowsByRowsAndByColumns)
{
    constexpr uint32_t kRows = 70'000;
    const auto value = [](uint32_t row, uint32_t column) { return row * 100 + column + 1; };
    for (const bool prepare : {false, true})
    {
        Grid<uint32_t> grid;
        const auto reach = [&](uint32_t row, uint32_t column) {
            grid.Reach(row, column) = value(row, column);
            if (prepare)
                grid.PrepareBlock();
        };
        uint32_t next = 0;
        for (; next < kRows / 2; next += 7)
            reach(next, next % 3);
        Grid<uint32_t> moved(std::move(grid));
        grid = std::move(moved);
        for (; next < kRows; next += 7)
            reach(next, next % 3);
        reach(5, 40);
        reach(kRows + 1, 0);

        ASSERT_EQ(grid.Rows(), kRows + 2);
        ASSERT_EQ(grid.Columns(), 41U);
        for (uint32_t row = 0; row < grid.Rows(); ++row)
            for (uint32_t column = 0; column < grid.Columns(); ++column)
            {
                const bool set = (row % 7 == 0 && row < kRows && column == row % 3) || (row == 5 && column == 40) ||
                                 (row == kRows + 1 && column == 0);
                ASSERT_EQ(grid.Row(row)[column], set ? value(row, column) : 0)
                    << row << ' ' << column << (prepare ? ", prepared" : "");
            }
    }
}
} // namespace
} // namespace QE
