// What assist mode reads from the world besides the doors' warnings: a debris point's dust and
// floor mark through a real fall cycle, the mark over a burst, and the fire's front behind the hero.
#include <gtest/gtest.h>

#include "game/debris_warning.h"
#include "game/door_warning.h"
#include "game/fire_behind.h"
#include "game/fire_grid.h"

namespace {

// One whole cycle, driven by the debris point's own update: the dust comes only in the rest's
// last 60 ticks and thickens stage by stage up to the release; the floor mark comes in its last
// 30 and stays all through the fall.
TEST(DebrisWarningTest, DustCountsDownTheRestAndTheMarkCoversTheFall) {
    FallingDebris point(600, 490);
    point.chunk->setRect(600, 490 - 199, 54, 16);  // 3 moves from its return
    int32_t tick = 0;
    while (point.chunk->falling) point.update(++tick);
    const int32_t returned = tick;
    ASSERT_EQ(point.lastResetTick, returned);
    int lastStage = -1;
    int dustTicks = 0;
    // Each frame shows the world as its tick's update left it.
    while (true) {
        point.update(++tick);
        if (point.chunk->falling) break;
        const int32_t left = DebrisWarning::ticksToRelease(point, tick);
        EXPECT_EQ(left, returned + 71 - tick) << "tick " << tick;
        const bool dust = DebrisWarning::dustShows(point, tick);
        EXPECT_EQ(dust, left <= 60) << left << " ticks to the release";
        // The floor is marked over the last 30 ticks only: from the landing on it is clear for 40.
        EXPECT_EQ(DebrisWarning::markFrame(point, tick), left <= 30 ? DebrisWarning::stage(point, tick) - 2 : -1)
            << left << " ticks to the release";
        if (!dust) continue;
        ++dustTicks;
        const int stage = DebrisWarning::stage(point, tick);
        EXPECT_GE(stage, lastStage) << "the dust thinned towards the release";
        EXPECT_LE(DebrisWarning::leastTicksToRelease(stage), left);
        EXPECT_EQ(DebrisWarning::frame(point, tick) / DebrisWarning::kPhases, stage);
        lastStage = stage;
    }
    EXPECT_EQ(tick, returned + 71) << "released in the tick after the last resting frame";
    EXPECT_EQ(dustTicks, 60);
    EXPECT_EQ(lastStage, DebrisWarning::kStages - 1);
    for (int falls = 0; point.chunk->falling; point.update(++tick)) {
        EXPECT_FALSE(DebrisWarning::dustShows(point, tick));
        EXPECT_EQ(DebrisWarning::markFrame(point, tick), DebrisWarning::kMarkFrames - 1);
        EXPECT_EQ(DebrisWarning::ticksToRelease(point, tick), 0);
        ASSERT_LT(++falls, 60);
    }
}

TEST(DoorWarningTest, TheBurstIsMarkedOnlyWhileItCanHurt) {
    ExplodingDoor door(548, 304, 75, 135);
    EXPECT_FALSE(DoorWarning::burstHarms(door)) << "intact";
    door.exploding = true;
    EXPECT_TRUE(DoorWarning::burstHarms(door));
    door.harmful = false;
    EXPECT_FALSE(DoorWarning::burstHarms(door)) << "it has hit the hero already";
    door.harmful = true;
    door.exploding = false;
    door.burnt = true;
    EXPECT_FALSE(DoorWarning::burstHarms(door)) << "burnt out";
}

struct FireCase {
    const char* name;
    Rect hit;  // the hero's hit area
    int spread;  // flames lit by spreading on the hero's floor beyond the second
    bool shows;
    bool fromLeft;
    int32_t distance;
};

// The first flames stand at the floors' ends; the second and later ones are lit here by hand,
// 78 apart, as the spreading lights them.
TEST(FireBehindTest, TheFrontOnTheHerosFloorAndItsSide) {
    const FireCase cases[] = {
        {"top floor at the start: second flame at 300, front edge 380", {515, 1777, 30, 135}, 0, true, true, 135},
        {"top floor, the front three slots on", {515, 1777, 30, 135}, 2, true, true, 0},
        {"top floor, far ahead of it", {1500, 1777, 30, 135}, 0, false, true, 1120},
        {"floor 1 spreads leftwards: the front comes from the right", {1500, 1527, 30, 135}, 0, true, false, 365},
        {"on the stairs down to floor 2, in its storey: its fire is right there",
         {200, 1300, 30, 135},
         0,
         true,
         true,
         60},
        {"ground floor, near the exit", {60, 26, 30, 135}, 0, false, false, 1805},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        FireGrid fire;
        const int floor = FireBehind::FloorOf(c.hit);
        const bool right = floor % 2 == 0;
        // The second flame of the floor, as FireGrid::update lights it.
        const int32_t secondX = floor == 0 ? 300 : right ? 60 : 1895;
        const int32_t y = kFirstFlames[floor].y;
        for (int s = 1; s <= 1 + c.spread; ++s) {
            fire.slots[floor * kFireSlots + s] =
                new Flame(secondX + (right ? 78 : -78) * (s - 1), y, 80, 140, right ? 1 : 0);
        }
        const FireBehind seen = FireBehind::Of(fire, c.hit);
        EXPECT_EQ(seen.shows, c.shows);
        EXPECT_EQ(seen.fromLeft, c.fromLeft);
        EXPECT_EQ(seen.distance, c.distance);
        if (c.shows) {
            EXPECT_GT(seen.nearness, 0.0f);
            EXPECT_LE(seen.nearness, 1.0f);
        }
    }
}

TEST(FireBehindTest, NearnessGrowsAsTheFrontComesCloser) {
    FireGrid fire;
    float last = -1;
    for (int32_t x = 1000; x >= 300; x -= 50) {
        const FireBehind seen = FireBehind::Of(fire, Rect{x, 1777, 30, 135});  // the first flame alone, edge 320
        if (!seen.shows) {
            EXPECT_GE(seen.distance, FireBehind::kReach);
            continue;
        }
        EXPECT_GT(seen.nearness, last) << "at x " << x;
        last = seen.nearness;
    }
    EXPECT_FLOAT_EQ(last, 1.0f) << "touching the front is the strongest glow";
}

}  // namespace
