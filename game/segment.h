// One collision line of the level, stored y-up. The x values come first, then the y values.
#pragma once
#include <cstdint>

struct Segment {
    int32_t x1;
    int32_t x2;
    int32_t y1;
    int32_t y2;
};
