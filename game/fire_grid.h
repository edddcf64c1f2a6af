// Every flame of the building: 8 floors (0 the top) of 22 slots, spreading as the hero descends.
#pragma once
#include <cstdint>

#include "game/flame.h"

constexpr int kFireFloors = 8;
constexpr int kFireSlots = 22;

class FireGrid {
public:
    // Lights the first, full-grown flame of every floor.
    FireGrid();
    ~FireGrid();
    FireGrid(const FireGrid&) = delete;
    FireGrid& operator=(const FireGrid&) = delete;

    // The flame in that slot; null when none burns there or the place lies outside the grid.
    Flame* at(int floor, int slot) const;

    // Lights the second flames of the floors the hero has reached, then animates, grows and
    // spreads every flame.
    void update(int32_t tick, int32_t heroY);

    Flame* slots[kFireFloors * kFireSlots];
};
