#pragma once

#include "core/Text.h"

#include <cstdint>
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

    TextPool() = default;
    TextPool(TextPool&&) = default;
    TextPool& operator=(TextPool&&) = default;

    // Keeps a terminated copy that lives as long as the pool. The empty text is not kept.
    Key Add(TextView text);

    // Null for the empty text.
    [[nodiscard]] const char16_t* At(Key key) const
    {
        const Key place = key - 1;
        return key == kEmpty ? nullptr : m_blocks[place >> kPlaceBits].data() + (place & kPlaceMask);
    }

    const char16_t* Keep(TextView text) { return At(Add(text)); }

private:
    // A key is 1 more than the block's number and the text's place in it, which is below the size of a block. A text
    // that is larger has a block of its own.
    static constexpr uint32_t kPlaceBits = 17;
    static constexpr Key kPlaceMask = (Key{1} << kPlaceBits) - 1;
    static constexpr size_t kBlockSize = size_t{1} << kPlaceBits;

    std::vector<std::vector<char16_t>> m_blocks;
    size_t m_characters = 0;
};
} // namespace QE
