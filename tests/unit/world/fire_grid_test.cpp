// First and second flames, growth, spread timing and the floor limits of the fire.
#include "game/fire_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/case_name.h"

namespace {

constexpr int32_t kStartY = 1777;  // the hero's body at the start

// Floor 0 is the highest and y grows upwards, so floor 7 lies at 1770 - 1750 = 20. Direction 1
// spreads towards larger x and 0 towards smaller, which is why even floors start at the left and
// odd ones at 1965.
TEST(FireGridTest, StartsWithOneGrownFlameAtTheFarEndOfEveryFloor) {
    const FireGrid grid;
    const int32_t xs[kFireFloors] = {240, 1965, 0, 1965, 0, 1965, 0, 1965};
    for (int floor = 0; floor < kFireFloors; ++floor) {
        const Flame* first = grid.at(floor, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->rect.x, xs[floor]);
        EXPECT_EQ(first->rect.y, 1770 - 250 * floor);
        EXPECT_EQ(first->rect.w, 80);
        EXPECT_EQ(first->rect.h, 140);
        EXPECT_EQ(first->direction, floor % 2 == 0 ? 1 : 0);
        EXPECT_FALSE(first->growing);
        EXPECT_EQ(first->scale, 1.0f);
        for (int slot = 1; slot < kFireSlots; ++slot) EXPECT_EQ(grid.at(floor, slot), nullptr);
    }
}

// A flat index of floor * kFireSlots + slot would turn (0, kFireSlots) into floor 1's first flame,
// so floor and slot have to be bounded separately.
TEST(FireGridTest, PlacesOutsideTheGridHoldNothing) {
    const FireGrid grid;
    EXPECT_EQ(grid.at(-1, 0), nullptr);
    EXPECT_EQ(grid.at(kFireFloors, 0), nullptr);
    EXPECT_EQ(grid.at(0, -1), nullptr);
    EXPECT_EQ(grid.at(0, kFireSlots), nullptr);
}

TEST(FireGridTest, FirstFlamesTakeTheirPicturesFromTheGeneratorInFloorOrder) {
    std::srand(4242);
    const FireGrid grid;
    // Replays the seed: the grid draws one picture per floor, floor 0 first, with no other draw in
    // between. A changed order or an extra draw breaks the match.
    std::srand(4242);
    for (int floor = 0; floor < kFireFloors; ++floor) EXPECT_EQ(grid.at(floor, 0)->frame, std::rand() % 16);
}

// The tested heights fit a bound of 1790 - 250 * floor, itself included: floor 1 is lit at 1540
// but not at 1541, and floor 7 at 40.
struct ThresholdCase {
    int32_t heroY;
    int lastLitFloor;  // -1: none
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << "hero at " << c.heroY << ", ";
    if (c.lastLitFloor < 0) {
        *os << "no floor lit";
    } else {
        *os << "floors to " << c.lastLitFloor << " lit";
    }
}

class SecondFlameTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(SecondFlameTest, LightsTheFloorsTheHeroHasReached) {
    FireGrid grid;
    // One update lights every floor reached so far, not just the newest.
    grid.update(1, GetParam().heroY);
    for (int floor = 0; floor < kFireFloors; ++floor) {
        EXPECT_EQ(grid.at(floor, 1) != nullptr, floor <= GetParam().lastLitFloor)
            << "floor " << floor << " at heroY " << GetParam().heroY;
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SecondFlameTest,
                         ::testing::Values(ThresholdCase{1791, -1}, ThresholdCase{kStartY, 0}, ThresholdCase{1541, 0},
                                           ThresholdCase{1540, 1}, ThresholdCase{1040, 3}, ThresholdCase{41, 6},
                                           ThresholdCase{40, 7}, ThresholdCase{26, 7}),
                         testsupport::CaseName());

TEST(FireGridTest, SecondFlameOfTheTopFloorIsLitGrowingAndAnimatedAtOnce) {
    FireGrid grid;
    grid.update(5, kStartY);
    const Flame* second = grid.at(0, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rect.x, 300);
    EXPECT_EQ(second->rect.y, 1772);
    EXPECT_TRUE(second->growing);
    EXPECT_EQ(second->scale, 0.0f) << "tick 5 is no growth tick";
    EXPECT_EQ(second->direction, 1);
    EXPECT_GE(second->frame, 0);
    EXPECT_LE(second->frame, 15);
}

// Runs the grid from tick 1 and notes the tick at which each slot of `floor` was lit.
void RecordLighting(FireGrid& grid, int32_t heroY, int floor, int32_t ticks, int32_t litAt[kFireSlots]) {
    // Zero stands for not lit yet, which is free because ticks start at 1.
    for (int s = 0; s < kFireSlots; ++s) litAt[s] = 0;
    for (int32_t tick = 1; tick <= ticks; ++tick) {
        grid.update(tick, heroY);
        for (int s = 0; s < kFireSlots; ++s) {
            if (litAt[s] == 0 && grid.at(floor, s) != nullptr) litAt[s] = tick;
        }
    }
}

// A flame gains 0.03 on ticks divisible by 3 and lights the next slot once past half, at its 17th
// step. Slot 1, lit at tick 1, gets there at 51. The new flame takes its first step in that same
// update, so its 17th comes 16 * 3 = 48 ticks later, at 99.
TEST(FireGridTest, TopFloorSpreadsOneSlotEveryFortyEightTicksAndStopsAtSlotEighteen) {
    FireGrid grid;
    int32_t litAt[kFireSlots];
    RecordLighting(grid, kStartY, 0, 1500, litAt);
    EXPECT_EQ(litAt[1], 1);
    for (int s = 2; s <= 18; ++s) {
        EXPECT_EQ(litAt[s], 51 + 48 * (s - 2)) << "slot " << s;
        EXPECT_EQ(grid.at(0, s)->rect.x, 300 + 78 * (s - 1));
        EXPECT_EQ(grid.at(0, s)->rect.y, 1772);
    }
    // Slot 18 is lit at 51 + 48 * 16 = 819, so 1500 ticks leave ample time for a slot 19 to appear
    // if the limit failed.
    for (int s = 19; s < kFireSlots; ++s) EXPECT_EQ(grid.at(0, s), nullptr) << "slot " << s;
    EXPECT_FALSE(grid.at(0, 18)->growing);
    for (int floor = 1; floor < kFireFloors; ++floor) EXPECT_EQ(grid.at(floor, 1), nullptr);
}

TEST(FireGridTest, SpreadHappensWhenHalfGrownAndTheNewFlameGrowsInThatUpdate) {
    FireGrid grid;
    for (int32_t tick = 1; tick <= 48; ++tick) grid.update(tick, kStartY);
    // Repeated additions of 0.03 are not exact in float, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(grid.at(0, 1)->scale, 0.48f);
    EXPECT_EQ(grid.at(0, 2), nullptr);
    for (int32_t tick = 49; tick <= 51; ++tick) grid.update(tick, kStartY);
    EXPECT_FLOAT_EQ(grid.at(0, 1)->scale, 0.51f);
    ASSERT_NE(grid.at(0, 2), nullptr);
    EXPECT_FLOAT_EQ(grid.at(0, 2)->scale, 0.03f);
}

TEST(FireGridTest, GrowthStopsAtTheThirtyFourthStepAboveOne) {
    FireGrid grid;
    for (int32_t tick = 1; tick <= 99; ++tick) grid.update(tick, kStartY);
    EXPECT_TRUE(grid.at(0, 1)->growing) << "33 growth steps";
    for (int32_t tick = 100; tick <= 102; ++tick) grid.update(tick, kStartY);
    EXPECT_FALSE(grid.at(0, 1)->growing);
    // The scale is not cut back to 1: 33 steps give about 0.99 and the 34th about 1.02, where
    // growth ends.
    EXPECT_GT(grid.at(0, 1)->scale, 1.0f);
    const float stopped = grid.at(0, 1)->scale;
    for (int32_t tick = 103; tick <= 120; ++tick) grid.update(tick, kStartY);
    EXPECT_EQ(grid.at(0, 1)->scale, stopped);
}

TEST(FireGridTest, OtherFloorsFillAllTwentyTwoSlots) {
    FireGrid grid;
    int32_t litAt[kFireSlots];
    RecordLighting(grid, 1000, 3, 1500, litAt);
    for (int s = 1; s < kFireSlots; ++s) {
        ASSERT_NE(grid.at(3, s), nullptr) << "slot " << s;
        EXPECT_EQ(grid.at(3, s)->rect.x, 1895 - 78 * (s - 1));
        EXPECT_EQ(grid.at(3, s)->direction, 0);
    }
    // Slot 21 is the last, 20 spreads after slot 1: the first at 51 and 19 more at 48 ticks each
    // give 963.
    EXPECT_EQ(litAt[21], 51 + 48 * 19);
    EXPECT_EQ(grid.at(4, 1), nullptr) << "heroY 1000 has not reached floor 4";
}

struct AnimateCase {
    int32_t frame;
    int32_t tick;
    int32_t after;
};

void PrintTo(const AnimateCase& c, std::ostream* os) {
    *os << "frame " << c.frame << " on tick " << c.tick << " to " << c.after;
}

class FlameAnimateTest : public ::testing::TestWithParam<AnimateCase> {};

// There are 16 pictures, 0 to 15: the case from 14 shows that the last one is still reached, the
// case from 15 that it is followed by 0.
TEST_P(FlameAnimateTest, StepsEveryFifthTickAndWraps) {
    Flame flame(0, 0, 80, 140, 1);
    flame.frame = GetParam().frame;
    flame.animate(GetParam().tick);
    EXPECT_EQ(flame.frame, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlameAnimateTest,
                         ::testing::Values(AnimateCase{3, 4, 3}, AnimateCase{3, 10, 4}, AnimateCase{15, 5, 0},
                                           AnimateCase{14, 5, 15}),
                         testsupport::CaseName());

}  // namespace
