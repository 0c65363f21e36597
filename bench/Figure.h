#pragma once

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

// How a benchmark program tells scripts/bench what it measured: one line on its output per figure,
//     figure <tab> what <tab> value <tab> unit <tab> against <tab> reference <tab> bound
// The figure holds when value <= bound x reference.
namespace bench
{
// The milliseconds that one call takes.
template <class Work>
double Time(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Times
{
    double ours = std::numeric_limits<double>::max();
    double reference = std::numeric_limits<double>::max();
};

// The best time of each of two pieces of work. They take turns, so that a noisy moment costs both alike.
template <class Ours, class Reference>
Times Race(int rounds, Ours&& ours, Reference&& reference)
{
    Times best;
    for (int round = 0; round < rounds; ++round)
    {
        best.reference = std::min(best.reference, Time(reference));
        best.ours = std::min(best.ours, Time(ours));
    }
    return best;
}

// The most memory that this process has held so far.
inline double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}

inline void Report(const char* what, double value, const char* unit, const char* against, double reference,
                   double bound)
{
    std::printf("figure\t%s\t%f\t%s\t%s\t%f\t%f\n", what, value, unit, against, reference, bound);
    std::fflush(stdout);
}

// A time beside that of its floor or peer, of which it may be `bound` times as much.
inline void ReportRatio(const char* what, const char* against, Times times, double bound)
{
    Report(what, times.ours, "ms", against, times.reference, bound);
}

// A count or a size that must stay within a fixed limit.
inline void ReportLimit(const char* what, double value, const char* unit, double limit)
{
    Report(what, value, unit, "limit", limit, 1);
}
} // namespace bench
