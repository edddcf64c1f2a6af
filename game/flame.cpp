// A flame's picture cycle.
#include "game/flame.h"

#include <cstdlib>

Flame::Flame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t direction)
    : Entity(x, y, w, h), frame(std::rand() % 16), direction(direction) {}

void Flame::animate(int32_t tick) {
    if (tick % 5 == 0) frame = frame + 1;
    if (frame > 15) frame = 0;
}
