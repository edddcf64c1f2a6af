// Level 1: allocates its table and fills it from the shared building data.
#include "game/level1.h"

#include <cstdlib>

#include "game/level1_data.h"

Level1::Level1(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cols, int32_t rows)
    : LevelMap(x, y, w, h, cols, rows) {
    Segment* table = static_cast<Segment*>(std::calloc(kLevel1SegmentCount, sizeof(Segment)));
    // Without a table the level keeps capacity 0: nothing is stored and nothing collides.
    setCapacity(table != nullptr ? kLevel1SegmentCount : 0);
    setSegments(table);
    buildSegments();
}

Level1::~Level1() { std::free(segments); }

void Level1::buildSegments() {
    for (const TopDownSegment& s : kLevel1Segments) {
        addSegment(s.x1, s.y1, s.x2, s.y2);
    }
}
