// A flame's picture cycle.
#include "game/flame.h"

#include <cstdlib>

#include "game/sprite_layout.h"

// Each flame takes one rand() draw for a starting picture of 0 to 15, so neighbours rarely flicker
// in step.
Flame::Flame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t direction)
    : Entity(x, y, w, h), frame(std::rand() % kFlameFrames), direction(direction) {}

void Flame::animate(int32_t tick) {
    if (tick % 5 == 0) frame = frame + 1;
    if (frame >= kFlameFrames) frame = 0;
}
