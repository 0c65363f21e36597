#pragma once

#include <chrono>

// The same tests run natively and on an emulated machine, which sets ZUP_SLOWDOWN to how much slower it is.
namespace test
{
// How often a soak test repeats: `native` times, or fewer in proportion on a slower machine.
int Rounds(int native);

// How long to wait for something that is bound to happen before giving the test up.
std::chrono::milliseconds Patience();

// A time that is enough natively, stretched for a slower machine.
std::chrono::milliseconds Stretched(std::chrono::milliseconds native);
} // namespace test
