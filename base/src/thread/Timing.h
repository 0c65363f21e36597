#pragma once

#include <cstdint>

// Dispatches the calling thread's waiting messages, for `limitMs` at most. A WM_QUIT ends the call, and is left for
// the loop further out.
void EPumpMessages(unsigned limitMs = 100);

// Milliseconds since 1970-01-01 00:00 UTC.
[[nodiscard]] int64_t EGetTimeMs();

// Waits until 100 ms after `startMs`, a time from EGetTimeMs. All but the last second of the wait handles messages.
void ESleepFrom(int64_t startMs);
