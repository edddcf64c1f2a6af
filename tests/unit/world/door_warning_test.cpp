// The warning of an armed door: up from its trigger to its burst, in stages counted back from it.
#include "game/door_warning.h"

#include <gtest/gtest.h>

namespace {

TEST(DoorWarningTest, ShowsFromTheTriggerTickUntilTheBurstOnly) {
    ExplodingDoor door(548, 304, 75, 135);
    door.delay = 30;
    const Rect inside{560, 304, 60, 135};
    const Rect away{100, 1776, 60, 135};
    door.update(away, 99, nullptr);
    EXPECT_FALSE(DoorWarning::shows(door)) << "unarmed";
    for (int32_t tick = 100; tick < 130; ++tick) {
        door.update(tick == 100 ? inside : away, tick, nullptr);
        EXPECT_TRUE(DoorWarning::shows(door)) << "tick " << tick;
        EXPECT_EQ(DoorWarning::ticksLeft(door, tick), 130 - tick);
    }
    door.update(away, 130, nullptr);
    EXPECT_TRUE(door.exploding);
    EXPECT_FALSE(DoorWarning::shows(door)) << "the burst replaces the warning";
    door.exploding = false;
    door.burnt = true;
    EXPECT_FALSE(DoorWarning::shows(door)) << "burnt";
}

// Ticks left -> stage, and the least a player may count on from what he sees.
TEST(DoorWarningTest, StagesCountDownToTheBurstAndNeverPromiseTooMuch) {
    struct Case {
        int32_t left;
        int stage;
    };
    const Case cases[] = {{229, 0}, {101, 0}, {100, 1}, {81, 1}, {80, 2}, {21, 4}, {20, 5}, {1, 5}};
    ExplodingDoor door(548, 304, 75, 135);
    door.triggered = true;
    door.triggerTick = 1000;
    door.delay = 229;
    for (const Case& c : cases) {
        const int32_t tick = door.triggerTick + door.delay - c.left;
        EXPECT_EQ(DoorWarning::stage(door, tick), c.stage) << c.left << " ticks left";
        EXPECT_LE(DoorWarning::leastTicksLeft(c.stage), c.left);
        const int frame = DoorWarning::frame(door, tick);
        EXPECT_EQ(frame / DoorWarning::kPhases, c.stage);
        EXPECT_LT(frame, DoorWarning::kFrames);
    }
}

}  // namespace
