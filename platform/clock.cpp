// Linux clocks: CLOCK_MONOTONIC in nanoseconds, frequency 1e9.
#include "platform/clock.h"

#include <time.h>

namespace {

// Three readers of CLOCK_MONOTONIC fill a table of function pointers, and the public calls go
// through the current table, so a replaced clock reaches its callers without their knowing.
bool MonotonicCounter(int64_t* counts) {
    timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
    *counts = static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    return true;
}

bool MonotonicFrequency(int64_t* countsPerSecond) {
    timespec res;
    // Asked only to learn whether the clock exists: the counter is built in nanoseconds, so its
    // rate is 1e9 whatever the resolution.
    if (clock_getres(CLOCK_MONOTONIC, &res) != 0) return false;
    *countsPerSecond = 1000000000LL;
    return true;
}

uint32_t MonotonicMilliseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Wraps like any 32-bit millisecond clock.
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + ts.tv_nsec / 1000000);
}

const ClockSource kSystemClock = {MonotonicCounter, MonotonicFrequency, MonotonicMilliseconds};
ClockSource current = kSystemClock;

}  // namespace

bool ReadHighResCounter(int64_t* counts) { return current.readCounter(counts); }
bool ReadHighResFrequency(int64_t* countsPerSecond) { return current.readFrequency(countsPerSecond); }
uint32_t MillisecondClock() { return current.milliseconds(); }

// Copies the three pointers, so the struct passed in need not outlive the call.
void SetClockSource(const ClockSource& source) { current = source; }
void ResetClockSource() { current = kSystemClock; }
