#pragma once

#include "core/ReadyBlock.h"
#include "core/Refusal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace QE
{
inline constexpr uint32_t kMaxCells = 5'000'000;

// A rectangle of cells from (0, 0) that grows to take in every cell that is reached, up to kMaxCells. Its rows are
// kept in blocks, so that a sheet that grows by rows never holds its cells twice while they are copied.
template <class Cell>
class Grid
{
public:
    [[nodiscard]] uint32_t Rows() const { return m_rows; }
    [[nodiscard]] uint32_t Columns() const { return m_columns; }

    [[nodiscard]] std::span<const Cell> Row(uint32_t row) const
    {
        return std::span(m_blocks[row >> m_blockShift]).subspan(Offset(row), m_columns);
    }

    Cell& Reach(uint32_t row, uint32_t column)
    {
        if (row >= m_rows || column >= m_columns)
        {
            Require(row < kMaxCells && column < kMaxCells, "too many cells");
            Grow(std::max(m_rows, row + 1), std::max(m_columns, column + 1));
        }
        return m_blocks[row >> m_blockShift][Offset(row) + column];
    }

    // Makes the block that the grid takes next ready, zeroed, on the calling thread; see ReadyBlock. One thread may
    // call it while another reaches cells.
    void PrepareBlock() noexcept
    {
        const size_t cells = m_prepared.Wanted();
        if (cells == 0 || m_prepared.IsReady())
            return;
        try
        {
            m_prepared.Offer(std::make_unique<std::vector<Cell>>(cells));
        }
        catch (const std::bad_alloc&)
        {
        }
    }

private:
    static constexpr size_t kCellsPerBlock = 0x10000;

    [[nodiscard]] size_t Offset(uint32_t row) const { return size_t{row & ((1U << m_blockShift) - 1)} * m_stride; }

    void Grow(uint32_t rows, uint32_t columns)
    {
        Require(uint64_t{rows} * columns <= kMaxCells, "too many cells");
        // Room to spare keeps a sheet that widens a column at a time from being copied each time.
        if (columns > m_stride)
            Widen(std::max(columns, m_stride + m_stride / 2));
        Lengthen(rows);
        m_columns = columns;
    }

    // A block takes its room at once, and its cells as they are reached.
    void Lengthen(uint32_t rows)
    {
        const size_t blocks = ((rows - 1) >> m_blockShift) + 1;
        const size_t fullBlock = (size_t{1} << m_blockShift) * m_stride;
        m_prepared.Want(fullBlock);
        while (m_blocks.size() < blocks)
        {
            if (!m_blocks.empty())
                m_blocks.back().resize(fullBlock);
            m_blocks.push_back(NewBlock(fullBlock));
        }
        // The last block grows by half its size at least, so that a sheet that grows by rows does not zero a row at a
        // time, which is a call each.
        std::vector<Cell>& last = m_blocks.back();
        if (const size_t reached = Offset(rows - 1) + m_stride; reached > last.size())
            last.resize(std::min(fullBlock, std::max(reached, last.size() + last.size() / 2)));
        m_rows = rows;
    }

    // The block that was made ready, if it is of this size, or an empty one with room for so many cells.
    std::vector<Cell> NewBlock(size_t fullBlock)
    {
        const std::unique_ptr<std::vector<Cell>> prepared = m_prepared.Take();
        if (prepared && prepared->size() == fullBlock)
            return std::move(*prepared);
        std::vector<Cell> block;
        block.reserve(fullBlock);
        return block;
    }

    // As many rows to a block as fit, and a power of two of them, so that finding a row takes no division.
    void Widen(uint32_t stride)
    {
        Grid wider;
        wider.m_stride = stride;
        wider.m_blockShift = static_cast<uint32_t>(std::bit_width(std::max<size_t>(kCellsPerBlock / stride, 1)) - 1);
        if (m_rows > 0)
            wider.Lengthen(m_rows);
        for (uint32_t row = 0; row < m_rows; ++row)
            std::ranges::copy(Row(row), &wider.m_blocks[row >> wider.m_blockShift][wider.Offset(row)]);
        wider.m_columns = m_columns;
        *this = std::move(wider);
    }

    std::vector<std::vector<Cell>> m_blocks;
    uint32_t m_rows = 0;
    uint32_t m_columns = 0;
    uint32_t m_stride = 0;
    uint32_t m_blockShift = 0;                // of the rows in a block
    ReadyBlock<std::vector<Cell>> m_prepared; // wanted of the size of a full block
};
} // namespace QE
