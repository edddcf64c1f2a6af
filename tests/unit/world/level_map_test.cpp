// The level table: the flip to y-up, the count rule and the shared building data.
#include "game/level1.h"

#include <gtest/gtest.h>

#include "game/level1_data.h"
#include "game/level_map.h"
#include "tests/support/case_name.h"

namespace {

bool operator==(const Segment& a, const Segment& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2;
}

bool operator==(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(Level1Test, HoldsItsBoundsTileGridAndEveryRowOfTheBuilding) {
    const Level1 level(0, 0, 2048, 2048, 4, 4);
    EXPECT_TRUE(level.getBounds() == (Rect{0, 0, 2048, 2048}));
    EXPECT_EQ(level.getTileColumns(), 4);
    EXPECT_EQ(level.getTileRows(), 4);
    EXPECT_EQ(level.getCapacity(), kLevel1SegmentCount);
}

struct RowCase {
    const char* what;
    int row;
    Segment yUp;  // where the world collides with it: x1, x2, then y1, y2 measured up
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.what; }

class Level1RowTest : public ::testing::TestWithParam<RowCase> {};

// The building is written top-down; the world stands on it y-up, each row in its place.
TEST_P(Level1RowTest, StandsWhereTheWorldCollides) {
    const RowCase& c = GetParam();
    const Level1 level(0, 0, 2048, 2048, 4, 4);
    const Segment& got = level.getSegments()[c.row];
    EXPECT_TRUE(got == c.yUp) << "row " << c.row << " is {" << got.x1 << ", " << got.x2 << ", " << got.y1 << ", "
                              << got.y2 << "}";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Level1RowTest,
    ::testing::Values(RowCase{"the top floor", 0, {0, 1715, 1775, 1775}},
                      RowCase{"the ground floor", 7, {0, 2048, 25, 25}},
                      RowCase{"the top floor's underside", 8, {0, 1715, 1753, 1753}},
                      RowCase{"the left outer wall", 15, {0, 0, 2048, 0}},
                      RowCase{"the wall closing the top storey", 17, {260, 260, 1775, 2048}},
                      RowCase{"a low barrier", 19, {1743, 1743, 1788, 1836}},
                      RowCase{"staircase 1's first tread", 46, {1918, 1938, 1755, 1755}},
                      RowCase{"the last row, staircase 7's last tread", kLevel1SegmentCount - 1, {1724, 1744, 45, 45}}),
    testsupport::CaseName());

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
