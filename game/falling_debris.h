// A release point that drops its chunk to the floor, takes it back, waits and drops it again.
#pragma once
#include <cstdint>

#include "game/debris_chunk.h"

constexpr int kDebrisSlots = 21;

class FallingDebris {
public:
    // Creates the chunk at a random height below the release point, already falling.
    FallingDebris(int32_t x, int32_t y);
    ~FallingDebris();
    FallingDebris(const FallingDebris&) = delete;
    FallingDebris& operator=(const FallingDebris&) = delete;

    // A returned chunk rests this many ticks and drops in the tick after.
    static constexpr int32_t kRestTicks = 70;

    void update(int32_t tick);

    int32_t x;
    int32_t y;
    int32_t lastResetTick = 0;
    DebrisChunk* chunk;
};
