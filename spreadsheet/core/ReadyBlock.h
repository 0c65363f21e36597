#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

namespace QE
{
// A block of memory that one thread makes ready for another to take later, so that the faults of its fresh pages fall
// on the thread that has the time: on a virtual machine they cost a few microseconds each, a sixth of the time of
// reading a large sheet. One thread offers while another takes, and the one that takes may say what size it wants.
template <class T>
class ReadyBlock
{
public:
    using Owner = std::unique_ptr<T>;

    ReadyBlock() = default;
    ReadyBlock(ReadyBlock&& other) noexcept
        : m_block(other.m_block.exchange(nullptr)), m_wanted(other.m_wanted.load(std::memory_order_relaxed))
    {
    }
    ReadyBlock& operator=(ReadyBlock&& other) noexcept
    {
        Delete(m_block.exchange(other.m_block.exchange(nullptr)));
        m_wanted.store(other.m_wanted.load(std::memory_order_relaxed), std::memory_order_release);
        return *this;
    }
    ~ReadyBlock() { Delete(m_block.load()); }

    // Whether a block waits to be taken, so that none is made in vain.
    [[nodiscard]] bool IsReady() const { return m_block.load(std::memory_order_acquire) != nullptr; }

    // Keeps the block unless one is ready already. One thread offers.
    void Offer(Owner block)
    {
        Element* none = nullptr;
        if (m_block.compare_exchange_strong(none, block.get(), std::memory_order_release))
            static_cast<void>(block.release()); // now held by m_block
    }

    // The block that is ready, or null.
    Owner Take() { return Owner(m_block.exchange(nullptr, std::memory_order_acquire)); }

    // The size of the block that the taker will want next, or 0 before it knows.
    void Want(size_t size) { m_wanted.store(size, std::memory_order_release); }
    [[nodiscard]] size_t Wanted() const { return m_wanted.load(std::memory_order_acquire); }

private:
    using Element = std::remove_extent_t<T>;

    static void Delete(Element* block) { std::default_delete<T>()(block); }

    std::atomic<Element*> m_block{nullptr};
    std::atomic<size_t> m_wanted{0};
};
} // namespace QE
