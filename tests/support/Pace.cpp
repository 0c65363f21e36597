/*
 * Divides repeat counts and multiplies waits by one whole factor, which is never below 1.
 */
#include "support/Pace.h"

#include <algorithm>
#include <cstdlib>

namespace test
{
namespace
{
constexpr int kFewestRounds = 3;
constexpr std::chrono::seconds kNativePatience{20};

int Slowdown()
{
    const char* text = std::getenv("ZUP_SLOWDOWN");
    return text ? std::max(1, std::atoi(text)) : 1;
}
} // namespace

int Rounds(int native)
{
    // At a factor of 50, 100 rounds become 2 and are raised to 3, while a native count of 2 stays
    // 2.
    return std::max(native / Slowdown(), std::min(native, kFewestRounds));
}

std::chrono::milliseconds Patience()
{
    return Stretched(kNativePatience);
}

std::chrono::milliseconds Stretched(std::chrono::milliseconds native)
{
    return native * Slowdown();
}
} // namespace test
