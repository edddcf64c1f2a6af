// The debris cycle: start height, fall, return, rest and release.
#include "game/falling_debris.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/case_name.h"

namespace {

TEST(FallingDebrisTest, StartsFallingAtARandomHeightBelowTheReleasePoint) {
    for (unsigned seed : {2u, 3u, 99u}) {
        std::srand(seed);
        const FallingDebris debris(700, 490);
        // Seeding again replays the sequence, so the next draw equals the one the constructor
        // made. This holds only while the start height is the constructor's first draw.
        std::srand(seed);
        const int32_t below = std::rand() % 200;
        const Rect r = debris.chunk->getRect();
        EXPECT_EQ(r.x, 700);
        EXPECT_EQ(r.y, 490 - below);
        EXPECT_EQ(r.w, 54);
        EXPECT_EQ(r.h, 16);
        EXPECT_TRUE(debris.chunk->falling);
        EXPECT_TRUE(debris.chunk->harmful);
    }
}

struct FirstFallCase {
    int32_t startBelow;
    int32_t returnTick;
};

void PrintTo(const FirstFallCase& c, std::ostream* os) {
    *os << "starting " << c.startBelow << " below, back on tick " << c.returnTick;
}

class FirstFallTest : public ::testing::TestWithParam<FirstFallCase> {};

// The chunk drops 4 per update and goes back once it has passed 490 - 210 = 280. From 199 below, y
// runs 291, 287, 283, 279 and it is back on tick 3; from the release point 53 moves are needed, as
// 52 reach only 282.
TEST_P(FirstFallTest, ReturnsOnceTwoHundredTenBelow) {
    FallingDebris debris(700, 490);
    // Overrides the random start, so that the return tick can be foretold.
    debris.chunk->setRect(700, 490 - GetParam().startBelow, 54, 16);
    int32_t tick = 0;
    while (debris.chunk->falling && tick < 1000) debris.update(++tick);
    EXPECT_EQ(tick, GetParam().returnTick);
    EXPECT_EQ(debris.lastResetTick, tick);
    const Rect r = debris.chunk->getRect();
    EXPECT_EQ(r.x, 700);
    EXPECT_EQ(r.y, 490);
    EXPECT_FALSE(debris.chunk->harmful);
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstFallTest,
                         ::testing::Values(FirstFallCase{199, 3}, FirstFallCase{0, 53}, FirstFallCase{210, 1}),
                         testsupport::CaseName());

TEST(FallingDebrisTest, RestsSeventyTicksThenFallsFiftyThreeMoves) {
    FallingDebris debris(700, 490);
    int32_t tick = 0;
    while (debris.chunk->falling) debris.update(++tick);
    const int32_t returned = tick;
    for (int k = 1; k <= 70; ++k) {
        debris.update(++tick);
        ASSERT_FALSE(debris.chunk->falling) << "tick R+" << k;
        ASSERT_EQ(debris.chunk->getRect().y, 490);
    }
    debris.update(++tick);
    EXPECT_TRUE(debris.chunk->falling) << "released at R+71";
    EXPECT_TRUE(debris.chunk->harmful);
    EXPECT_EQ(debris.chunk->getRect().y, 486);
    // The release update has already made the first move, from 490 to 486.
    int moves = 1;
    while (debris.chunk->falling) {
        debris.chunk->harmful = false;  // a hit spends the harm but not the fall
        debris.update(++tick);
        ++moves;
    }
    EXPECT_EQ(moves, 53);
    // The release at R+71 is the first of 53 moves, so the last falls on R+71+52 = R+123.
    EXPECT_EQ(tick, returned + 123);
    EXPECT_EQ(debris.chunk->getRect().y, 490);
}

}  // namespace
