// Every flame of the building: 8 floors (0 the top) of 22 slots, spreading as the hero descends.
#pragma once
#include <cstdint>

#include "game/flame.h"

constexpr int kFireFloors = 8;
constexpr int kFireSlots = 22;

struct FlamePlace {
    int32_t x;
    int32_t y;
    int32_t direction;  // 1 spreads to the right, 0 to the left
};

// Each floor's first flame, floor 0 first; it burns full-grown from the start. The background
// gathers its soot and glow around these.
inline constexpr FlamePlace kFirstFlames[kFireFloors] = {
    {240, 1770, 1}, {1965, 1520, 0}, {0, 1270, 1}, {1965, 1020, 0},
    {0, 770, 1},    {1965, 520, 0},  {0, 270, 1},  {1965, 20, 0},
};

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
