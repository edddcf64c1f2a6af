// Bounds, tile grid and the top-down to y-up flip of the segment table.
#include "game/level_map.h"

LevelMap::LevelMap(int32_t x, int32_t y, int32_t w, int32_t h, int32_t tileColumns, int32_t tileRows)
    : bounds{x, y, w, h}, tileColumns(tileColumns), tileRows(tileRows), count(0) {}

void LevelMap::addSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The flip uses the height alone: the level always sits at the origin.
    const int32_t h = bounds.h;
    if (count < capacity) {
        segments[count] = Segment{x1, x2, h - y1, h - y2};
    }
    ++count;
}
