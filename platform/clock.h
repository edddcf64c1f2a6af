// The game's only way of reading time: a high-resolution counter and a millisecond clock.
#pragma once
#include <cstdint>

// Reads the monotonic counter in counts; false when the platform cannot give it.
bool ReadHighResCounter(int64_t* counts);
// Counts per second of the high-resolution counter; false when unknown.
bool ReadHighResFrequency(int64_t* countsPerSecond);
// A 32-bit millisecond clock: the pacing fallback and the random seed.
uint32_t MillisecondClock();

// Tests replace the clock to pace ticks and seed rand() deterministically.
struct ClockSource {
    bool (*readCounter)(int64_t* counts);
    bool (*readFrequency)(int64_t* countsPerSecond);
    uint32_t (*milliseconds)();
};
void SetClockSource(const ClockSource& source);
void ResetClockSource();
