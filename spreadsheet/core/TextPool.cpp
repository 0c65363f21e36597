#include "core/TextPool.h"

#include "core/Refusal.h"

namespace QE
{
const char16_t* TextPool::Keep(TextView text)
{
    constexpr size_t kBlockSize = 0x20000;

    if (text.empty() || text.front() == u'\0')
        return nullptr;

    const size_t size = text.size() + 1;
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < size)
    {
        const size_t blockSize = std::max(size, kBlockSize);
        Require(blockSize <= kMaxCharacters - m_characters, "too much text");
        m_blocks.emplace_back().reserve(blockSize);
        m_characters += blockSize;
    }

    std::vector<char16_t>& block = m_blocks.back();
    const size_t start = block.size();
    block.insert(block.end(), text.begin(), text.end());
    block.push_back(u'\0');
    return &block[start];
}
} // namespace QE
