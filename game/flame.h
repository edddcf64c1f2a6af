// One flame of the fire: it grows from nothing and hurts once full-grown.
#pragma once
#include <cstdint>

#include "game/entity.h"

class Flame : public Entity {
public:
    // Draws the starting picture.
    Flame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t direction);

    // Advances the picture every 5 ticks, cycling through 16.
    void animate(int32_t tick);

    int32_t frame;
    bool growing = true;
    float scale = 0.0f;
    int32_t direction;  // 1 spreads to the right, 0 to the left
};
