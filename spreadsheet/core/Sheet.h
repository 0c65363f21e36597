#pragma once

#include "core/Grid.h"
#include "core/TextPool.h"

namespace QE
{
// The cell texts of a sheet that was read. It reaches from A1 to the last cell that holds something.
class Sheet
{
public:
    [[nodiscard]] uint32_t Rows() const { return m_cells.Rows(); }
    [[nodiscard]] uint32_t Columns() const { return m_cells.Columns(); }

    // Null for an empty cell and outside the sheet.
    [[nodiscard]] const char16_t* At(uint32_t row, uint32_t column) const
    {
        return row < Rows() && column < Columns() ? m_pool.At(m_cells.Row(row)[column]) : nullptr;
    }

    void Set(uint32_t row, uint32_t column, TextView text) { Place(row, column, m_pool.Add(text), text.size()); }

    // Sets the text that write(out) writes into room for `size` characters, and answers where it ends.
    void Write(uint32_t row, uint32_t column, size_t size, const auto& write)
    {
        size_t written = 0;
        const TextPool::Key text = m_pool.Add(size, [&](char16_t* out) {
            char16_t* const end = write(out);
            written = static_cast<size_t>(end - out);
            return end;
        });
        Place(row, column, text, written);
    }

    // Makes the memory for the cells and texts to come ready, on a thread that has the time; see
    // TextPool::PrepareBlock.
    void PrepareMemory() noexcept
    {
        m_pool.PrepareBlock();
        m_cells.PrepareBlock();
    }

    // Both workbook formats list their texts once and refer to them by position.
    void AddShared(TextView text)
    {
        Require(m_shared.size() < kMaxShared, "too many shared texts");
        Keep(m_pool.Add(text), text.size());
    }

    // Keeps the text that write(out) writes into room for `size` characters as the next shared one.
    void AddShared(size_t size, const auto& write)
    {
        Require(m_shared.size() < kMaxShared, "too many shared texts");
        size_t written = 0;
        const TextPool::Key text = m_pool.Add(size, [&](char16_t* out) {
            char16_t* const end = write(out);
            written = static_cast<size_t>(end - out);
            return end;
        });
        Keep(text, written);
    }

    // Room for as many shared texts as a file says it has, which the caller bounds by what the file can hold.
    void ReserveShared(size_t count)
    {
        m_shared.reserve(std::min<size_t>(count, kMaxShared));
        m_sharedSizes.reserve(m_shared.capacity());
    }

    void SetShared(uint32_t row, uint32_t column, uint32_t index)
    {
        Require(index < m_shared.size(), "no such shared text");
        const TextPool::Key text = m_shared[index];
        const uint8_t size = m_sharedSizes[index];
        Place(row, column, text,
              size < kLongText || text == TextPool::kEmpty ? size : TextView(m_pool.At(text)).size());
    }

private:
    static constexpr uint32_t kMaxShared = 2 * kMaxCells; // the list serves the other sheets too

    void Place(uint32_t row, uint32_t column, TextPool::Key text, size_t size)
    {
        if (text == TextPool::kEmpty)
            return;
        // A shared text is kept once, but a caller copies it for each cell that shows it.
        m_characters += size;
        Require(m_characters <= TextPool::kMaxCharacters, "too much text");
        m_cells.Reach(row, column) = text;
    }

    // A shared text keeps its size, so that a cell that shows it need not read it, unless it is long: there counting
    // its characters costs little beside copying them, and a byte for each text takes little memory. In a sheet of
    // 650,000 cells that show 550,000 texts, in a Windows program, the .xls parse took 16.4 ms instead of 17.9.
    static constexpr uint8_t kLongText = 0xFF;

    void Keep(TextPool::Key text, size_t size)
    {
        m_shared.push_back(text);
        m_sharedSizes.push_back(static_cast<uint8_t>(std::min<size_t>(size, kLongText)));
    }

    TextPool m_pool;
    std::vector<TextPool::Key> m_shared;
    std::vector<uint8_t> m_sharedSizes; // kLongText for a long one
    Grid<TextPool::Key> m_cells;
    size_t m_characters = 0; // of all cells
};
} // namespace QE
