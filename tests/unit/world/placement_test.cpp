// Seeded layouts of boxes, doors and debris: where things go, and which layout a seed gives.
#include "game/placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/support/case_name.h"

namespace {

// Three layouts per seed, in the game's order, so each placement starts where the last left off.
struct Layout {
    // Seeding comes first so that the seed alone fixes what follows. The order of the three calls
    // is part of the result: all of them draw from the one std::rand sequence, so swapping two
    // would change both layouts. The arrays start uninitialised, and the tests read every slot, so
    // each placement has to write null into the slots it leaves empty.
    explicit Layout(unsigned seed) {
        std::srand(seed);
        PlaceBoxes(boxes);
        PlaceDoors(doors);
        PlaceDebris(debris);
        // Taken straight after the last placement, this value marks where the sequence stood;
        // DrawsTaken searches for it.
        nextDraw = std::rand();
    }
    ~Layout() {
        DeleteBoxes(boxes);
        DeleteDoors(doors);
        DeleteDebris(debris);
    }
    // The destructor deletes what the raw pointers hold, so a copy would delete the same objects
    // twice.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    Box* boxes[kBoxSlots];
    ExplodingDoor* doors[kDoorSlots];
    FallingDebris* debris[kDebrisSlots];
    int nextDraw;
};

// The bounds in the door test are worked out for this many seeds: two thirds of 300 is 200, midway
// between 150 and 250.
constexpr unsigned kSeeds = 300;

TEST(PlaceBoxesTest, OneToThreeBoxesPerFloorInDistinctColumns) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        const Layout layout(seed);
        int slot = 0;
        for (int row = 0; row < 7; ++row) {
            std::set<int32_t> columns;
            // Boxes are packed into the slots floor by floor, so slot runs on across the rows and
            // a row ends at the first null or the first box with another y. Row 0 is at y 25, row
            // 1 at 275, row 6 at 1525.
            while (slot < kBoxSlots && layout.boxes[slot] != nullptr && layout.boxes[slot]->rect.y == 25 + 250 * row) {
                const Box* box = layout.boxes[slot];
                EXPECT_TRUE(box->rect.x == 670 || box->rect.x == 940 || box->rect.x == 1210) << box->rect.x;
                EXPECT_EQ(box->rect.w, 74);
                EXPECT_EQ(box->rect.h, 50);
                EXPECT_TRUE(box->variant == 0 || box->variant == 1);
                // insert reports false for an x already seen on this floor. With only three x
                // values allowed, distinct columns also cap a floor at three boxes.
                EXPECT_TRUE(columns.insert(box->rect.x).second) << "seed " << seed << " row " << row;
                ++slot;
            }
            EXPECT_GE(columns.size(), 1u) << "seed " << seed << " row " << row;
        }
        // A box at an unexpected height, or out of floor order, would stop slot early and show up
        // here as a slot that is not null.
        for (; slot < kBoxSlots; ++slot) EXPECT_EQ(layout.boxes[slot], nullptr) << "seed " << seed;
    }
}

TEST(PlaceDoorsTest, TopRowMiddleStaysEmptyAndEveryOtherSlotVaries) {
    const int32_t xs[2][4] = {{548, 810, 1090, 1367}, {548, 810, 1093, 1369}};
    int filled[kDoorSlots] = {};
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        const Layout layout(seed);
        for (int slot = 0; slot < kDoorSlots; ++slot) {
            const ExplodingDoor* door = layout.doors[slot];
            // Doors are not packed: an empty slot is skipped but keeps its index, because the
            // index gives the position.
            if (door == nullptr) continue;
            ++filled[slot];
            // Four doors to a row: slot 9 is row 2, column 1, so x is 810 and y is 304 + 498 =
            // 802.
            const int row = slot / 4;
            EXPECT_EQ(door->rect.x, xs[row < 3 ? 0 : 1][slot % 4]);
            EXPECT_EQ(door->rect.y, 304 + 249 * row);
            EXPECT_EQ(door->rect.w, 75);
            EXPECT_EQ(door->rect.h, 135);
            EXPECT_GE(door->delay, 30);
            EXPECT_LT(door->delay, 230);
            // The trigger's left edge lies 0 to 249 to the left of the door's own.
            EXPECT_LE(door->triggerRect.x, door->rect.x);
            EXPECT_GT(door->triggerRect.x, door->rect.x - 250);
        }
    }
    for (int slot = 0; slot < kDoorSlots; ++slot) {
        if (slot == 1 || slot == 2) {
            EXPECT_EQ(filled[slot], 0);
        } else {
            // Two chances in three: far from never and from always over 300 layouts.
            EXPECT_GT(filled[slot], 150) << "slot " << slot;
            EXPECT_LT(filled[slot], 250) << "slot " << slot;
        }
    }
}

TEST(PlaceDebrisTest, OneToThreePointsPerFloorHighAboveIt) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        const Layout layout(seed);
        int slot = 0;
        for (int row = 0; row < 7; ++row) {
            int inRow = 0;
            while (slot < kDebrisSlots && layout.debris[slot] != nullptr && layout.debris[slot]->y == 240 + 250 * row) {
                const FallingDebris* d = layout.debris[slot];
                EXPECT_GE(d->x, 415);
                EXPECT_LT(d->x, 1515);
                // The chunk shares its point's x and starts with a y 0 to 199 less.
                EXPECT_EQ(d->chunk->rect.x, d->x);
                EXPECT_LE(d->chunk->rect.y, d->y);
                EXPECT_GT(d->chunk->rect.y, d->y - 200);
                EXPECT_TRUE(d->chunk->falling && d->chunk->harmful);
                ++inRow;
                ++slot;
            }
            EXPECT_GE(inRow, 1) << "seed " << seed << " row " << row;
            // Nothing in the loop limits a floor's points, and their x values may repeat, so the
            // upper bound needs its own check.
            EXPECT_LE(inRow, 3);
        }
        for (; slot < kDebrisSlots; ++slot) EXPECT_EQ(layout.debris[slot], nullptr);
    }
}

// A layout as text, floor by floor (" | " between floors): each box "x/variant", each debris
// point "x^how far its chunk starts above it", and each door slot "-" when empty, else
// "widening/delay".
std::string BoxesOf(const Layout& layout) {
    std::string text;
    int row = 0;
    for (const Box* box : layout.boxes) {
        if (box == nullptr) break;
        // One bar is added for each floor passed, so a floor without boxes would show as two bars
        // in a row. This relies on the boxes coming in floor order at exactly these heights.
        for (; box->rect.y != 25 + 250 * row; ++row) text += " |";
        text += " " + std::to_string(box->rect.x) + "/" + std::to_string(box->variant);
    }
    // Drops the leading space. The empty case is kept apart because substr(1) throws on an empty
    // string.
    return text.empty() ? text : text.substr(1);
}

std::string DoorsOf(const Layout& layout) {
    std::string text;
    for (const ExplodingDoor* door : layout.doors) {
        text += text.empty() ? "" : " ";
        // A door at x 548 whose trigger starts at 354 and whose delay is 154 reads "194/154".
        text += door == nullptr
                    ? "-"
                    : std::to_string(door->rect.x - door->triggerRect.x) + "/" + std::to_string(door->delay);
    }
    return text;
}

std::string DebrisOf(const Layout& layout) {
    std::string text;
    int row = 0;
    for (const FallingDebris* d : layout.debris) {
        if (d == nullptr) break;
        for (; d->y != 240 + 250 * row; ++row) text += " |";
        // On floor 0, "870^188" is a point at x 870, y 240, whose chunk starts at y 52.
        text += " " + std::to_string(d->x) + "^" + std::to_string(d->y - d->chunk->rect.y);
    }
    return text.empty() ? text : text.substr(1);
}

// How many numbers the three placements drew: the draw after them is that many on from the seed.
int DrawsTaken(unsigned seed, int nextDraw) {
    // Replays the sequence from the seed and counts the draws before the match: if the placements
    // took 125, the 126th draw matches and n is 125. This reseeds the shared generator, so
    // nextDraw must already have been taken.
    std::srand(seed);
    for (int n = 0; n < 10000; ++n) {
        if (std::rand() == nextDraw) return n;
    }
    // No expected count is negative, so a failed search cannot pass for a match.
    return -1;
}

struct SeedCase {
    const char* what;
    unsigned seed;
    const char* boxes;
    const char* doors;
    const char* debris;
    int draws;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.what; }

class LayoutOfSeedTest : public ::testing::TestWithParam<SeedCase> {};

// A recorded demo replays only on the layout it was recorded on, and what comes after the layout
// (the fire) draws on from where it left off: the same seed must keep giving the same layout from
// the same number of draws.
TEST_P(LayoutOfSeedTest, IsTheOneTheRecordingsWereMadeOn) {
    const SeedCase& c = GetParam();
    const Layout layout(c.seed);
    EXPECT_EQ(BoxesOf(layout), c.boxes);
    EXPECT_EQ(DoorsOf(layout), c.doors);
    EXPECT_EQ(DebrisOf(layout), c.debris);
    // The texts alone would miss an extra draw after the last piece of debris, which would still
    // shift everything drawn later.
    EXPECT_EQ(DrawsTaken(c.seed, layout.nextDraw), c.draws) << "no draw more, none less";
}

// These texts hold for one std::rand sequence; the C++ standard leaves the algorithm to the
// library, so another C library may give other layouts for the same seeds.
INSTANTIATE_TEST_SUITE_P(
    Seeds, LayoutOfSeedTest,
    ::testing::Values(SeedCase{"the committed demos' seed 79", 79,
                               "940/0 1210/1 | 1210/0 940/0 670/1 | 1210/0 940/1 | 1210/1 940/1 | "
                               "940/0 670/0 1210/0 | 1210/0 940/1 | 670/0 940/1",
                               "194/154 - - - 127/167 119/160 - - - - - 161/149 4/130 - 60/109 58/72 "
                               "137/116 - - - - 177/185 - 137/63",
                               "870^188 | 1476^50 549^53 | 1401^4 960^146 498^41 | 1440^51 | "
                               "826^184 1329^62 1269^100 | 776^185 | 513^19",
                               125},
                      SeedCase{"the end-to-end scripts' seed 7", 7,
                               "670/1 | 1210/1 940/0 | 1210/1 940/0 | 670/0 1210/0 | 1210/1 | 1210/1 | "
                               "940/0 1210/1",
                               "30/142 - - - - 8/127 79/210 47/130 145/52 1/216 5/165 - 180/125 143/59 "
                               "108/217 - 133/121 - 63/137 61/136 90/81 3/34 56/139 96/157",
                               "756^175 1402^22 1321^97 | 1359^163 | 602^40 1341^150 962^92 | "
                               "1168^58 1269^56 | 1024^60 1140^118 736^139 | 1415^185 520^176 | 894^34",
                               126}),
    testsupport::CaseName());

TEST(PlacementTest, DeletionEmptiesEverySlot) {
    std::srand(5);
    // Bare arrays rather than a Layout, whose destructor deletes only when its slots can no longer
    // be looked at.
    Box* boxes[kBoxSlots];
    ExplodingDoor* doors[kDoorSlots];
    FallingDebris* debris[kDebrisSlots];
    PlaceBoxes(boxes);
    PlaceDoors(doors);
    PlaceDebris(debris);
    DeleteBoxes(boxes);
    DeleteDoors(doors);
    DeleteDebris(debris);
    for (Box* b : boxes) EXPECT_EQ(b, nullptr);
    for (ExplodingDoor* d : doors) EXPECT_EQ(d, nullptr);
    for (FallingDebris* d : debris) EXPECT_EQ(d, nullptr);
}

}  // namespace
