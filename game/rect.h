// An axis-aligned rectangle in world units: lower-left corner, then size. Tests on it are inclusive.
#pragma once
#include <cstdint>

struct Rect {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};
