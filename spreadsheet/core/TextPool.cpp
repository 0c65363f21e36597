#include "core/TextPool.h"

#include "core/Refusal.h"

namespace QE
{
TextPool::Key TextPool::Add(TextView text)
{
    if (text.empty() || text.front() == u'\0')
        return kEmpty;

    const size_t size = text.size() + 1;
    if (m_blocks.empty() || m_blocks.back().size() >= kBlockSize ||
        m_blocks.back().capacity() - m_blocks.back().size() < size)
    {
        const size_t blockSize = std::max(size, kBlockSize);
        Require(blockSize <= kMaxCharacters - m_characters, "too much text");
        m_blocks.emplace_back().reserve(blockSize);
        m_characters += blockSize;
    }

    std::vector<char16_t>& block = m_blocks.back();
    const auto place = static_cast<Key>((m_blocks.size() - 1) << kPlaceBits | block.size());
    block.insert(block.end(), text.begin(), text.end());
    block.push_back(u'\0');
    return place + 1;
}
} // namespace QE
