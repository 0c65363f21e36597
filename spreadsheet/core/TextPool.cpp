/*
 * Supplies the pool's blocks: one thread may allocate and touch a standard block ahead of need,
 * and the thread that adds texts takes it, or allocates its own when none waits.
 */
#include "core/TextPool.h"

#include "core/Refusal.h"

#include <new>

namespace QE
{
namespace
{
constexpr size_t kPageCharacters = 4096 / sizeof(char16_t);
} // namespace

void TextPool::PrepareBlock() noexcept
{
    if (m_prepared.IsReady())
        return;
    std::unique_ptr<char16_t[]> block(new (std::nothrow) char16_t[kBlockSize]);
    if (!block)
        return;
    // One write in each 4096 bytes is enough to bring its page in: 16 writes for 32,768
    // characters.
    for (size_t page = 0; page < kBlockSize; page += kPageCharacters)
        block[page] = u'\0';
    m_prepared.Offer(std::move(block));
}

void TextPool::AddBlock(size_t size)
{
    const size_t blockSize = std::max(size, kBlockSize);
    // Subtracting cannot wrap, as m_characters never passes the limit, while a sum with a huge
    // size could.
    Require(blockSize <= kMaxCharacters - m_characters, "too much text");
    std::unique_ptr<char16_t[]> characters = blockSize == kBlockSize ? m_prepared.Take() : nullptr;
    if (!characters)
        characters = std::make_unique_for_overwrite<char16_t[]>(blockSize);
    m_blocks.push_back({std::move(characters), 0, blockSize});
    m_characters += blockSize;
}
} // namespace QE
