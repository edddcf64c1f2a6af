// A crate standing on a floor; the hero cannot pass through it.
#pragma once
#include <cstdint>

#include "game/entity.h"

constexpr int kBoxSlots = 21;

class Box : public Entity {
public:
    Box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t variant);

    int32_t variant;  // picture 0 or 1
};
