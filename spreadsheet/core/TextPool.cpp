#include "core/TextPool.h"

#include "core/Refusal.h"

namespace QE
{
void TextPool::AddBlock(size_t size)
{
    const size_t blockSize = std::max(size, kBlockSize);
    Require(blockSize <= kMaxCharacters - m_characters, "too much text");
    m_blocks.push_back({std::make_unique_for_overwrite<char16_t[]>(blockSize), 0, blockSize});
    m_characters += blockSize;
}
} // namespace QE
