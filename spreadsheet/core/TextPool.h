#pragma once

#include "core/Text.h"

#include <vector>

namespace QE
{
// Keeps the texts of a sheet in large blocks: no allocation per cell, and a bound on what a file can make us hold.
class TextPool
{
public:
    static constexpr size_t kMaxCharacters = 100'000'000;

    TextPool() = default;
    TextPool(TextPool&&) = default;
    TextPool& operator=(TextPool&&) = default;

    // A terminated copy that lives as long as the pool, or null for the empty text.
    const char16_t* Keep(TextView text);

private:
    std::vector<std::vector<char16_t>> m_blocks;
    size_t m_characters = 0;
};
} // namespace QE
