#pragma once

#include "core/ReadyBlock.h"
#include "core/Text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace QE
{
// Keeps the texts of a sheet in large blocks: no allocation per cell, and a bound on what a file can make us hold.
// A text is known by a key of 32 bits, which takes half the room of a pointer in a 64-bit grid of cells.
class TextPool
{
public:
    using Key = uint32_t;
    static constexpr Key kEmpty = 0; // what a new cell of a grid holds
    static constexpr size_t kMaxCharacters = 100'000'000;

    // Keeps a terminated copy that lives as long as the pool. The empty text is not kept.
    Key Add(TextView text)
    {
        return Add(text.size(), [&](char16_t* out) { return std::copy_n(text.data(), text.size(), out); });
    }

    // Keeps the text that write(out) writes into room for `size` characters, and answers where it ends.
    Key Add(size_t size, const auto& write)
    {
        char16_t* const room = Room(size + 1);
        return Commit(room, write(room));
    }

    // Null for the empty text.
    [[nodiscard]] const char16_t* At(Key key) const
    {
        const Key place = key - 1;
        return key == kEmpty ? nullptr : m_blocks[place >> kPlaceBits].characters.get() + (place & kPlaceMask);
    }

    const char16_t* Keep(TextView text) { return At(Add(text)); }

    // Makes the block that the pool takes next ready on the calling thread; see ReadyBlock. One thread may call it
    // while another adds texts.
    void PrepareBlock() noexcept;

private:
    // A key is 1 more than the block's number and the text's place in it, which is below the size of a block. A text
    // that is larger has a block of its own.
    static constexpr uint32_t kPlaceBits = 15;
    static constexpr Key kPlaceMask = (Key{1} << kPlaceBits) - 1;
    static constexpr size_t kBlockSize = size_t{1} << kPlaceBits;

    struct Block
    {
        std::unique_ptr<char16_t[]> characters;
        size_t size = 0;
        size_t capacity = 0;
    };

    // In the last block, unless it is full or has too little room left.
    char16_t* Room(size_t size)
    {
        if (m_blocks.empty() || m_blocks.back().size >= kBlockSize ||
            m_blocks.back().capacity - m_blocks.back().size < size)
            AddBlock(size);
        Block& block = m_blocks.back();
        return block.characters.get() + block.size;
    }

    // Terminates the text that was written into the room, and keeps it unless it is empty.
    Key Commit(char16_t* text, char16_t* end)
    {
        if (end == text || *text == u'\0')
            return kEmpty;
        *end = u'\0';
        Block& block = m_blocks.back();
        const auto place = static_cast<Key>((m_blocks.size() - 1) << kPlaceBits | block.size);
        block.size += static_cast<size_t>(end - text) + 1;
        return place + 1;
    }

    void AddBlock(size_t size);

    std::vector<Block> m_blocks;
    size_t m_characters = 0;
    ReadyBlock<char16_t[]> m_prepared; // of kBlockSize
};
} // namespace QE
