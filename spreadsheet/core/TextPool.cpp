#include "core/TextPool.h"

#include "core/Refusal.h"

#include <new>
#include <utility>

namespace QE
{
namespace
{
constexpr size_t kPageCharacters = 4096 / sizeof(char16_t);
} // namespace

TextPool::TextPool(TextPool&& other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_characters(std::exchange(other.m_characters, 0)),
      m_prepared(other.m_prepared.exchange(nullptr))
{
}

TextPool& TextPool::operator=(TextPool&& other) noexcept
{
    m_blocks = std::move(other.m_blocks);
    m_characters = std::exchange(other.m_characters, 0);
    delete[] m_prepared.exchange(other.m_prepared.exchange(nullptr));
    return *this;
}

TextPool::~TextPool()
{
    delete[] m_prepared.load();
}

// Only this makes blocks ready, so a block is never lost between looking and storing.
void TextPool::PrepareBlock() noexcept
{
    if (m_prepared.load(std::memory_order_acquire))
        return;
    auto* const block = new (std::nothrow) char16_t[kBlockSize];
    if (!block)
        return;
    for (size_t page = 0; page < kBlockSize; page += kPageCharacters)
        block[page] = u'\0';
    m_prepared.store(block, std::memory_order_release);
}

void TextPool::AddBlock(size_t size)
{
    const size_t blockSize = std::max(size, kBlockSize);
    Require(blockSize <= kMaxCharacters - m_characters, "too much text");
    std::unique_ptr<char16_t[]> characters(blockSize == kBlockSize ? m_prepared.exchange(nullptr) : nullptr);
    if (!characters)
        characters = std::make_unique_for_overwrite<char16_t[]>(blockSize);
    m_blocks.push_back({std::move(characters), 0, blockSize});
    m_characters += blockSize;
}
} // namespace QE
