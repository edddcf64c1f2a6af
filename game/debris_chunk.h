// The piece that a debris point drops; it hurts only while falling and harmful.
#pragma once
#include <cstdint>

#include "game/entity.h"

class DebrisChunk : public Entity {
public:
    DebrisChunk(int32_t x, int32_t y, int32_t w, int32_t h);

    bool isFalling() const { return falling; }
    void setFalling(bool value) { falling = value; }
    bool isHarmful() const { return harmful; }
    void setHarmful(bool value) { harmful = value; }

    bool falling = false;
    bool harmful = true;
};
