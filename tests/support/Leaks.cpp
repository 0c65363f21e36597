/*
 * Measures GDI objects, windows and heap bytes around repeated runs of a piece of code and
 * compares one batch with the next. A Usage counts as it is created, so RunBatch returns a
 * snapshot taken after its last round. LeaksNothing needs one batch without growth to succeed.
 */
#include "support/Leaks.h"

#include "support/FindWindow.h"
#include "support/Wait.h"

#include <malloc.h>

namespace test
{
namespace
{
struct Usage
{
    int gdiObjects = CountGdiObjects();
    int windows = CountWindows();
    long long heapBytes = CountHeapBytes();
};

Usage RunBatch(int rounds, const std::function<void()>& round)
{
    for (int count = 0; count < rounds; ++count)
        round();
    // What the rounds left in the message queue is handled first, so that it does not count as
    // left behind.
    PumpPending();
    return {};
}
} // namespace

int CountGdiObjects()
{
    constexpr UINT_PTR kLastHandle = 0xFFFF;
    int count = 0;
    // GetObjectType answers 0 for a value that is no GDI object, so trying the 16-bit values one
    // by one counts the live ones.
    for (UINT_PTR handle = 1; handle <= kLastHandle; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

int CountWindows()
{
    std::size_t count = 0;
    for (const HWND window : TopWindows())
        count += 1 + Descendants(window).size();
    return static_cast<int>(count);
}

long long CountHeapBytes()
{
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());

    // Wine's checked heap holds the blocks freed last back, and lists them as in use. So make those always the same.
    constexpr int kHeldBack = 1024;
    for (int count = 0; count < kHeldBack; ++count)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 1));

    long long bytes = 0;
    // The lock keeps other threads from changing the heap during the walk. A zeroed entry starts
    // HeapWalk at the beginning, and its failure at the end stops the loop.
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
    {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

testing::AssertionResult LeaksNothing(int rounds, const std::function<void()>& round, Watch watch)
{
    constexpr int kBatches = 3;
    Usage after = RunBatch(1, round);
    Usage before = after;
    for (int batch = 0; batch < kBatches; ++batch)
    {
        // Moves the previous result to `before`, so neighbours are compared. With heap bytes of
        // 100 after the warm-up, then 140 and 140, the first comparison fails and the second
        // succeeds.
        before = std::exchange(after, RunBatch(rounds, round));
        if (after.gdiObjects <= before.gdiObjects && after.windows <= before.windows &&
            (watch == Watch::HandlesOnly || after.heapBytes <= before.heapBytes))
            return testing::AssertionSuccess();
    }
    // The differences are those of the last batch alone, not the sum of the three.
    return testing::AssertionFailure() << rounds << " rounds left " << after.gdiObjects - before.gdiObjects
                                       << " GDI objects, " << after.windows - before.windows << " windows and "
                                       << after.heapBytes - before.heapBytes << " heap bytes behind";
}
} // namespace test
