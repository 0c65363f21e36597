#pragma once

#include <gtest/gtest.h>

#include <functional>

// The counters that the system offers for this always answer 0 under Wine, so these count for themselves.
namespace test
{
int CountGdiObjects();
int CountWindows();
// In use on the C run-time library's heap, which every module of ours shares.
long long CountHeapBytes();

enum class Watch
{
    Everything,
    HandlesOnly, // for code in which the system itself leaks memory
};

// Runs `round` in batches of `rounds`, after one to warm up. Caches fill and leaks go on, so it succeeds with the first
// batch in which nothing grew, and fails when three have:  EXPECT_TRUE(LeaksNothing(Rounds(20), [] { ... }));
testing::AssertionResult LeaksNothing(int rounds, const std::function<void()>& round, Watch watch = Watch::Everything);
} // namespace test
