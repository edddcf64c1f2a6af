// The level table: the flip to y-up, the count rule and the shared building data.
#include "game/level1.h"

#include <gtest/gtest.h>

#include "game/level1_data.h"
#include "game/level_map.h"

namespace {

bool operator==(const Segment& a, const Segment& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2;
}

bool operator==(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(Level1Test, HoldsItsBoundsTileGridAndEveryRowOfTheBuildingFlippedInOrder) {
    const Level1 level(0, 0, 2048, 2048, 4, 4);
    EXPECT_TRUE(level.getBounds() == (Rect{0, 0, 2048, 2048}));
    EXPECT_EQ(level.getTileColumns(), 4);
    EXPECT_EQ(level.getTileRows(), 4);
    ASSERT_EQ(level.getCapacity(), kLevel1SegmentCount);
    EXPECT_EQ(level.getCount(), level.getCapacity());
    const Segment* table = level.getSegments();
    EXPECT_TRUE(table[0] == (Segment{0, 1715, 1775, 1775}));
    EXPECT_TRUE(table[17] == (Segment{260, 260, 1775, 2048}));
    for (int i = 0; i < kLevel1SegmentCount; ++i) {
        const TopDownSegment& row = kLevel1Segments[i];
        EXPECT_TRUE(table[i] == (Segment{row.x1, row.x2, 2048 - row.y1, 2048 - row.y2})) << "row " << i;
    }
}

TEST(Level1Test, ExtraSegmentIsCountedButNotStored) {
    Level1 level(0, 0, 2048, 2048, 4, 4);
    const Segment last = level.getSegments()[kLevel1SegmentCount - 1];
    level.addSegment(1, 2, 3, 4);
    EXPECT_EQ(level.getCount(), kLevel1SegmentCount + 1);
    EXPECT_EQ(level.getCapacity(), kLevel1SegmentCount);
    EXPECT_TRUE(level.getSegments()[kLevel1SegmentCount - 1] == last);
}

TEST(LevelMapTest, FlipUsesTheHeightAloneAndStartsEmpty) {
    Segment table[2] = {};
    LevelMap map(0, 100, 50, 200, 1, 1);
    EXPECT_EQ(map.getCount(), 0);
    map.buildSegments();  // the base level adds nothing
    EXPECT_EQ(map.getCount(), 0);
    map.setSegments(table);
    map.setCapacity(2);
    map.addSegment(5, 0, 6, 150);
    EXPECT_TRUE(table[0] == (Segment{5, 6, 200, 50}));
    EXPECT_EQ(map.getCount(), 1);
}

}  // namespace
