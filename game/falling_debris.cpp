// The release, fall and return cycle of one debris point.
#include "game/falling_debris.h"

#include <cstdlib>

#include "game/sprite_layout.h"

// Cycles one owned chunk between falling and resting, timed by the ticks passed to update. The
// first drop starts at most 199 below the release point, short of the 210 that ends a fall.
FallingDebris::FallingDebris(int32_t x, int32_t y) : x(x), y(y) {
    chunk = new DebrisChunk(x, y - std::rand() % 200, kChunkSprite.bodyWidth, kChunkSprite.bodyHeight);
    chunk->falling = true;
}

FallingDebris::~FallingDebris() { delete chunk; }

void FallingDebris::update(int32_t tick) {
    if (!chunk->falling && tick - lastResetTick > kRestTicks) {
        chunk->falling = true;
        chunk->harmful = true;
    }
    if (chunk->falling) {
        const Rect r = chunk->getRect();
        chunk->setRect(r.x, r.y - 4, r.w, r.h);
    }
    const Rect r = chunk->getRect();
    // At 4 units a tick, a fall from the release point ends after 53 ticks, at 212.
    if (y - r.y >= 210 && chunk->falling) {
        chunk->falling = false;
        chunk->harmful = false;
        chunk->setRect(x, y, r.w, r.h);
        lastResetTick = tick;
    }
}
