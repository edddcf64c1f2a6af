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
    const Segment* table = level.getSegments();
    EXPECT_TRUE(table[0] == (Segment{0, 1715, 1775, 1775}));
    EXPECT_TRUE(table[17] == (Segment{260, 260, 1775, 2048}));
    for (int i = 0; i < kLevel1SegmentCount; ++i) {
        const TopDownSegment& row = kLevel1Segments[i];
        EXPECT_TRUE(table[i] == (Segment{row.x1, row.x2, 2048 - row.y1, 2048 - row.y2})) << "row " << i;
    }
}

TEST(Level1Test, ExtraSegmentIsNotStored) {
    Level1 level(0, 0, 2048, 2048, 4, 4);
    const Segment last = level.getSegments()[kLevel1SegmentCount - 1];
    level.addSegment(1, 2, 3, 4);
    EXPECT_EQ(level.getCapacity(), kLevel1SegmentCount);
    EXPECT_TRUE(level.getSegments()[kLevel1SegmentCount - 1] == last);
}

TEST(LevelMapTest, FlipUsesTheHeightAloneAndStartsEmpty) {
    Segment table[2] = {};
    LevelMap map(0, 100, 50, 200, 1, 1);
    map.buildSegments();  // the base level adds nothing
    map.setSegments(table);
    map.setCapacity(2);
    map.addSegment(5, 0, 6, 150);
    EXPECT_TRUE(table[0] == (Segment{5, 6, 200, 50})) << "the first segment goes first";
    map.addSegment(1, 10, 2, 20);
    EXPECT_TRUE(table[1] == (Segment{1, 2, 190, 180}));
}

// Every call counts, even one that finds the table full: room made later is not filled by
// the segments that found none.
TEST(LevelMapTest, AFullTableStoresNothingAndCountsOn) {
    Segment table[3] = {};
    LevelMap map(0, 0, 100, 100, 1, 1);
    map.setSegments(table);
    map.setCapacity(1);
    map.addSegment(0, 10, 5, 10);
    map.addSegment(0, 20, 5, 20);
    EXPECT_TRUE(table[0] == (Segment{0, 5, 90, 90}));
    EXPECT_TRUE(table[1] == Segment{}) << "written past the capacity";
    map.setCapacity(3);
    map.addSegment(0, 30, 5, 30);
    EXPECT_TRUE(table[1] == Segment{}) << "the count forgot the segment that found no room";
    EXPECT_TRUE(table[2] == (Segment{0, 5, 70, 70}));
}

}  // namespace
