// The piece that a debris point drops; it hurts only while falling and harmful.
#pragma once
#include <cstdint>

#include "game/entity.h"

class DebrisChunk : public Entity {
public:
    DebrisChunk(int32_t x, int32_t y, int32_t w, int32_t h);

    bool falling = false;
    bool harmful = true;
};
