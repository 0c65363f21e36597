#pragma once

#include "core/Refusal.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace QE
{
inline constexpr uint32_t kMaxCells = 5'000'000;

// A rectangle of cells from (0, 0) that grows to take in every cell that is reached, up to kMaxCells.
template <class Cell>
class Grid
{
public:
    [[nodiscard]] uint32_t Rows() const { return m_rows; }
    [[nodiscard]] uint32_t Columns() const { return m_columns; }

    [[nodiscard]] std::span<const Cell> Row(uint32_t row) const
    {
        return std::span(m_cells).subspan(size_t{row} * m_stride, m_columns);
    }

    Cell& Reach(uint32_t row, uint32_t column)
    {
        if (row >= m_rows || column >= m_columns)
        {
            Require(row < kMaxCells && column < kMaxCells, "too many cells");
            Grow(std::max(m_rows, row + 1), std::max(m_columns, column + 1));
        }
        return m_cells[size_t{row} * m_stride + column];
    }

private:
    void Grow(uint32_t rows, uint32_t columns)
    {
        Require(uint64_t{rows} * columns <= kMaxCells, "too many cells");
        // Room to spare keeps a sheet that widens a column at a time from being copied each time.
        if (columns > m_stride)
            Widen(std::max(columns, m_stride + m_stride / 2));
        m_cells.resize(size_t{rows} * m_stride);
        m_rows = rows;
        m_columns = columns;
    }

    void Widen(uint32_t stride)
    {
        std::vector<Cell> cells(size_t{m_rows} * stride);
        for (uint32_t row = 0; row < m_rows; ++row)
            std::ranges::copy(Row(row), &cells[size_t{row} * stride]);
        m_cells = std::move(cells);
        m_stride = stride;
    }

    std::vector<Cell> m_cells;
    uint32_t m_rows = 0;
    uint32_t m_columns = 0;
    uint32_t m_stride = 0;
};
} // namespace QE
