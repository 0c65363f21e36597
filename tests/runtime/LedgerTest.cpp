// Built natively under ThreadSanitizer, which reports any access to an entry that an add and a walk do not order, and
// fails the program. Threads take per-thread values as the DLLs' run-time clean-up does: each claims a free value
// of a key or adds one, walks the list meanwhile, and frees the value again.
#include "Ledger.h"

#include <atomic>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

namespace
{
constexpr int kThreads = 8;
constexpr int kKeys = 3;
constexpr int kTurns = 2000;
constexpr int kNobody = -1;

struct Value
{
    int key;
    int owner;
    int free; // 1 while nobody holds it; changed atomically
};

Ledger<Value> g_values;
std::atomic<int> g_faults = 0;

void Fault(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    ++g_faults;
}

Value* Take(int key, int owner)
{
    Value* value = g_values.Claim([&](Value& candidate) {
        int free = 1;
        return candidate.key == key && std::atomic_ref(candidate.free).compare_exchange_strong(free, 0);
    });
    if (!value)
        value = g_values.Add({key, kNobody, 0});
    if (!value)
        return nullptr;
    if (value->owner != kNobody)
        Fault("a value was held by two threads");
    value->owner = owner;
    return value;
}

void Give(Value* value)
{
    value->owner = kNobody;
    std::atomic_ref(value->free).store(1, std::memory_order_release);
}

void Walk()
{
    g_values.ForEach([](const Value& value) {
        if (value.key < 0 || value.key >= kKeys)
            Fault("a walk met an entry that was not yet whole");
    });
}

void Work(int owner, std::latch& start)
{
    start.arrive_and_wait();
    for (int turn = 0; turn < kTurns; ++turn)
    {
        Value* held[kKeys] = {};
        for (int key = 0; key < kKeys; ++key)
        {
            held[key] = Take(key, owner);
            Walk();
        }
        for (Value* value : held)
        {
            if (value)
                Give(value);
        }
    }
}
} // namespace

int main()
{
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int owner = 0; owner < kThreads; ++owner)
        threads.emplace_back(Work, owner, std::ref(start));
    threads.clear();

    int entries = 0;
    g_values.ForEach([&](const Value& value) {
        ++entries;
        if (!value.free)
            Fault("a value was never given back");
    });
    // Values are taken again, so the list holds no more than all threads held at once.
    if (entries > kThreads * kKeys)
        Fault("the list grew past the values held at once");
    int cleared = 0;
    g_values.Clear([&](const Value&) { ++cleared; });
    if (cleared != entries)
        Fault("clearing missed entries");

    std::printf("%d threads took %d values in %d entries\n", kThreads, kThreads * kKeys * kTurns, entries);
    return g_faults == 0 ? 0 : 1;
}
