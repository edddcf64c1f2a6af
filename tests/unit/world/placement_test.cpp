// Seeded layouts of boxes, doors and debris: where things go, and the order of the draws.
#include "game/placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Three layouts per seed, in the game's order, so each placement starts where the last left off.
struct Layout {
    explicit Layout(unsigned seed) {
        std::srand(seed);
        PlaceBoxes(boxes);
        PlaceDoors(doors);
        PlaceDebris(debris);
        nextDraw = std::rand();
    }
    ~Layout() {
        DeleteBoxes(boxes);
        DeleteDoors(doors);
        DeleteDebris(debris);
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    Box* boxes[kBoxSlots];
    ExplodingDoor* doors[kDoorSlots];
    FallingDebris* debris[kDebrisSlots];
    int nextDraw;
};

constexpr unsigned kSeeds = 300;

TEST(PlaceBoxesTest, OneToThreeBoxesPerFloorInDistinctColumns) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        const Layout layout(seed);
        int slot = 0;
        for (int row = 0; row < 7; ++row) {
            std::set<int32_t> columns;
            while (slot < kBoxSlots && layout.boxes[slot] != nullptr && layout.boxes[slot]->rect.y == 25 + 250 * row) {
                const Box* box = layout.boxes[slot];
                EXPECT_TRUE(box->rect.x == 670 || box->rect.x == 940 || box->rect.x == 1210) << box->rect.x;
                EXPECT_EQ(box->rect.w, 74);
                EXPECT_EQ(box->rect.h, 50);
                EXPECT_TRUE(box->variant == 0 || box->variant == 1);
                EXPECT_TRUE(columns.insert(box->rect.x).second) << "seed " << seed << " row " << row;
                ++slot;
            }
            EXPECT_GE(columns.size(), 1u) << "seed " << seed << " row " << row;
        }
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
            if (door == nullptr) continue;
            ++filled[slot];
            const int row = slot / 4;
            EXPECT_EQ(door->rect.x, xs[row < 3 ? 0 : 1][slot % 4]);
            EXPECT_EQ(door->rect.y, 304 + 249 * row);
            EXPECT_EQ(door->rect.w, 75);
            EXPECT_EQ(door->rect.h, 135);
            EXPECT_GE(door->delay, 30);
            EXPECT_LT(door->delay, 230);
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
                EXPECT_EQ(d->chunk->rect.x, d->x);
                EXPECT_LE(d->chunk->rect.y, d->y);
                EXPECT_GT(d->chunk->rect.y, d->y - 200);
                EXPECT_TRUE(d->chunk->falling && d->chunk->harmful);
                ++inRow;
                ++slot;
            }
            EXPECT_GE(inRow, 1) << "seed " << seed << " row " << row;
            EXPECT_LE(inRow, 3);
        }
        for (; slot < kDebrisSlots; ++slot) EXPECT_EQ(layout.debris[slot], nullptr);
    }
}

// The draws written out once more in the documented order, from the same seed.
struct Replay {
    explicit Replay(unsigned seed) { std::srand(seed); }
    int draw(int n) { return std::rand() % n; }
};

TEST(PlacementTest, DrawsInTheDocumentedOrder) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        const Layout layout(seed);
        Replay r(seed);
        int slot = 0;
        for (int row = 0; row < 7; ++row) {
            const int count = r.draw(3) + 1;
            for (int k = 0; k < count; ++k, ++slot) {
                int32_t x = r.draw(3) * 270 + 670;
                for (int j = 0; j < k;) {
                    if (layout.boxes[slot - 1 - j]->rect.x == x) {
                        x = r.draw(3) * 270 + 670;
                        j = 0;
                    } else {
                        ++j;
                    }
                }
                const int32_t variant = r.draw(2);
                ASSERT_NE(layout.boxes[slot], nullptr);
                EXPECT_EQ(layout.boxes[slot]->rect.x, x) << "seed " << seed << " slot " << slot;
                EXPECT_EQ(layout.boxes[slot]->variant, variant) << "seed " << seed << " slot " << slot;
            }
        }
        for (int slot = 0; slot < kDoorSlots; ++slot) {
            const bool placed = r.draw(3) != 0 && slot != 1 && slot != 2;
            ASSERT_EQ(layout.doors[slot] != nullptr, placed) << "seed " << seed << " slot " << slot;
            if (!placed) continue;
            const int32_t e = r.draw(250);
            EXPECT_EQ(layout.doors[slot]->triggerRect.x, layout.doors[slot]->rect.x - e);
            EXPECT_EQ(layout.doors[slot]->delay, r.draw(200) + 30);
        }
        slot = 0;
        for (int row = 0; row < 7; ++row) {
            const int count = r.draw(3) + 1;
            for (int k = 0; k < count; ++k, ++slot) {
                ASSERT_NE(layout.debris[slot], nullptr);
                EXPECT_EQ(layout.debris[slot]->x, r.draw(1100) + 415);
                EXPECT_EQ(layout.debris[slot]->chunk->rect.y, layout.debris[slot]->y - r.draw(200));
            }
        }
        EXPECT_EQ(layout.nextDraw, std::rand()) << "no draw more, none less";
    }
}

TEST(PlacementTest, DeletionEmptiesEverySlot) {
    std::srand(5);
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
