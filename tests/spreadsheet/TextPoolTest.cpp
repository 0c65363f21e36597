#include "core/TextPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace QE
{
namespace
{
// A text is often written into room for more characters than it turns out to have. The room left over must not let a
// block hold texts beyond the places that a key can tell.
TEST(TextPool, KeepsTextsWrittenIntoLargerRoomAcrossBlocks)
{
    TextPool pool;
    std::vector<std::pair<TextPool::Key, Text>> kept;
    for (int i = 0; i < 40'000; ++i)
    {
        const Text text = u"t" + FromAscii(std::to_string(i));
        const size_t room = i == 0 ? 200'000 : 40;
        kept.emplace_back(pool.Add(room, [&](char16_t* out) { return std::ranges::copy(text, out).out; }), text);
    }
    EXPECT_EQ(pool.Add(10, [](char16_t* out) { return out; }), TextPool::kEmpty);
    for (const auto& [key, text] : kept)
        ASSERT_EQ(TextView(pool.At(key)), text);
}
// Another thread makes blocks ready all the while texts are added: each block is taken whole, no text is touched, and
// the texts and a block left ready move with the pool.
TEST(TextPool, TakesBlocksMadeReadyOnAnotherThread)
{
    TextPool pool;
    std::vector<std::pair<TextPool::Key, Text>> kept;
    kept.reserve(200'000);
    std::atomic<bool> done = false;
    std::thread helper([&] {
        for (; !done; std::this_thread::yield())
            pool.PrepareBlock();
    });
    for (int i = 0; i < 200'000; ++i)
    {
        const Text text = u"t" + FromAscii(std::to_string(i)); // short enough to need no allocation of its own
        kept.emplace_back(pool.Add(text), text);
    }
    done = true;
    helper.join();

    TextPool moved(std::move(pool));
    for (const auto& [key, text] : kept)
        ASSERT_EQ(TextView(moved.At(key)), text);
    EXPECT_EQ(TextView(moved.At(moved.Add(u"last"))), u"last");
}
} // namespace
} // namespace QE
