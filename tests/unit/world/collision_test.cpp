// Segment/rectangle and rectangle/rectangle contact, including the rounding of the line test.
#include "game/collision.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

// Tables of contact tests for level lines against boxes and for boxes against each other, where
// merely touching counts as contact. Most rows come in pairs one unit apart, to pin the inclusive
// edges. The sloped lines also fix the results of float rounding and truncation, so a more exact
// calculation would fail here.
struct SegmentCase {
    const char* what;
    Segment segment;  // x1, x2, y1, y2
    Rect rect;
    bool touches;
};

// Has to stay in the same namespace as the struct, where GoogleTest's argument lookup finds it.
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.what; }

class SegmentTouchesRectTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTouchesRectTest, MatchesExpectedContact) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(SegmentTouchesRect(c.segment, c.rect), c.touches) << c.what;
}

// Both x values come before both y values: this is a level line at y 1775 from x 0 to 1715, not
// two points written in turn.
constexpr Segment kFloor{0, 1715, 1775, 1775};
constexpr Segment kWall{260, 260, 1775, 2048};
constexpr Segment kDiagonal{0, 100, 0, 100};

// In the float slope row, the line is 3 high at x 3, above the box's top at 2; a float 2/3 is
// slightly too large, which puts the height just under 3, and truncation makes it 2. In the
// truncation row, the line meets y 4 at x -16.67, which becomes -16, the box's left edge. In the
// last two, the height at x 14 is -1: reckoned from (0, -5) it comes out slightly above and
// truncates to 0, a touch, but from (21, 1) slightly below and stays -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTouchesRectTest,
    ::testing::Values(SegmentCase{"standing exactly on a floor line", kFloor, {500, 1775, 60, 135}, true},
                      SegmentCase{"one unit above a floor line", kFloor, {500, 1776, 60, 135}, false},
                      SegmentCase{"top edge on the line from below", kFloor, {500, 1640, 60, 135}, true},
                      SegmentCase{"top edge one unit below", kFloor, {500, 1639, 60, 135}, false},
                      SegmentCase{"right edge on the line's left end", kFloor, {-60, 1700, 60, 135}, true},
                      SegmentCase{"right edge left of the line's left end", kFloor, {-61, 1700, 60, 135}, false},
                      SegmentCase{"left edge on the line's right end", kFloor, {1715, 1700, 60, 135}, true},
                      SegmentCase{"left edge right of the line's right end", kFloor, {1716, 1700, 60, 135}, false},
                      SegmentCase{"vertical wall, box touching", kWall, {200, 1800, 60, 10}, true},
                      SegmentCase{"vertical wall, one unit off", kWall, {199, 1800, 60, 10}, false},
                      SegmentCase{"vertical wall given top first", {260, 260, 2048, 1775}, {260, 2000, 5, 5}, true},
                      SegmentCase{"single point", {7, 7, 9, 9}, {7, 9, 0, 0}, true},
                      SegmentCase{"diagonal misses a box its bounds accept", kDiagonal, {40, 10, 10, 10}, false},
                      SegmentCase{"diagonal crosses the top edge", kDiagonal, {40, 35, 10, 10}, true},
                      SegmentCase{"shallow line crosses only the side edges", {0, 100, 0, 10}, {40, 3, 10, 3}, true},
                      // The slope is rounded to float before the edge tests: in exact arithmetic this misses.
                      SegmentCase{"float slope decides", {12, -15, 9, -9}, {3, 1, 3, 1}, true},
                      // Negative crossings truncate toward zero: rounding down would miss.
                      SegmentCase{"truncation toward zero", {-14, -18, 0, 6}, {-16, 4, 6, 6}, true},
                      // The intercept comes from the first end as given, so direction can matter.
                      SegmentCase{"intercept from the first end", {21, 0, 1, -5}, {12, 0, 2, 6}, false},
                      SegmentCase{"same line given the other way", {0, 21, -5, 1}, {12, 0, 2, 6}, true}),
    testsupport::CaseName());

struct OverlapCase {
    const char* what;
    Rect a;
    Rect b;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

class RectsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(RectsOverlapTest, IsInclusiveAndSymmetric) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlaps) << c.what;
    // Swapping matters when one box lies inside the other: a test that only looks for the second
    // box's corners in the first would pass one way and fail the other.
    EXPECT_EQ(RectsOverlap(c.b, c.a), c.overlaps) << c.what << " (swapped)";
}

// The crossing bars overlap although neither has a corner inside the other, so comparing corners
// is not enough. In the row below, the top edge is at -6 + 5 = -1, one unit short of contact.
INSTANTIATE_TEST_SUITE_P(Cases, RectsOverlapTest,
                         ::testing::Values(OverlapCase{"shared corner", {0, 0, 10, 10}, {10, 10, 5, 5}, true},
                                           OverlapCase{"one unit right", {0, 0, 10, 10}, {11, 0, 5, 5}, false},
                                           OverlapCase{"one unit above", {0, 0, 10, 10}, {0, 11, 5, 5}, false},
                                           OverlapCase{"shared edge", {0, 0, 10, 10}, {-5, 2, 5, 3}, true},
                                           OverlapCase{"one inside the other", {0, 0, 100, 100}, {40, 40, 5, 5}, true},
                                           OverlapCase{"crossing bars", {0, 40, 100, 5}, {40, 0, 5, 100}, true},
                                           OverlapCase{"below", {0, 0, 10, 10}, {0, -6, 5, 5}, false},
                                           OverlapCase{"zero-size on an edge", {0, 0, 10, 10}, {10, 5, 0, 0}, true}),
                         testsupport::CaseName());

}  // namespace
