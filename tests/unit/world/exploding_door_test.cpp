// A door's random zone and delay, its trigger, explosion timing and view shake.
#include "game/exploding_door.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/case_name.h"

namespace {

constexpr Rect kFarAway{100, 1776, 60, 135};

struct FreshDoorCase {
    const char* what;
    unsigned seed;
    int32_t widening;  // of the zone, on each side of the door
    int32_t delay;
};

void PrintTo(const FreshDoorCase& c, std::ostream* os) { *os << c.what; }

class FreshDoorTest : public ::testing::TestWithParam<FreshDoorCase> {};

// Seeded, a door draws its zone's widening (0 to 249) and then its delay (30 to 229 ticks); the
// seeds pick the ends of both.
TEST_P(FreshDoorTest, WaitsUnarmedWithItsZoneWidenedOnBothSides) {
    const FreshDoorCase& c = GetParam();
    // The constructor draws from std::rand, so the seed must be set before the door is built. The
    // expected numbers belong to the C library's own sequence; another implementation of rand may
    // draw others from the same seed.
    std::srand(c.seed);
    const ExplodingDoor door(548, 304, 75, 135);
    EXPECT_EQ(door.triggerRect.x, 548 - c.widening);
    EXPECT_EQ(door.triggerRect.y, 304);
    // The widening counts twice in the width because the left edge moves out as well: with 249, x
    // is 299 and the width 573, so the zone ends at 872, which is 249 past the door's right edge
    // at 623.
    EXPECT_EQ(door.triggerRect.w, 75 + 2 * c.widening);
    EXPECT_EQ(door.triggerRect.h, 135);
    EXPECT_EQ(door.delay, c.delay);
    EXPECT_FALSE(door.exploding || door.burnt || door.triggered);
    EXPECT_TRUE(door.harmful);
    EXPECT_EQ(door.frame, 0);
    EXPECT_EQ(door.shakeStep, 10);
    EXPECT_EQ(door.shakeCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshDoorTest,
                         ::testing::Values(FreshDoorCase{"the widest zone", 44, 249, 178},
                                           FreshDoorCase{"a zone no wider than the door", 121, 0, 167},
                                           FreshDoorCase{"the shortest delay", 157, 3, 30},
                                           FreshDoorCase{"the longest delay", 199, 143, 229}),
                         testsupport::CaseName());

struct TriggerCase {
    const char* what;
    Rect body;
    bool triggers;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.what; }

class DoorTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(DoorTriggerTest, ArmsOnlyWhenTheBodyTouchesTheZone) {
    ExplodingDoor door(1000, 304, 75, 135);
    // Replaces the random zone with one widened by 50, from x 950 to 1125. Touching counts: a body
    // at 890 with width 60 ends at 950 and triggers, one at 889 ends at 949 and does not.
    door.triggerRect = Rect{950, 304, 175, 135};
    Camera camera;
    door.update(GetParam().body, 10, &camera);
    EXPECT_EQ(door.triggered, GetParam().triggers) << GetParam().what;
    EXPECT_FALSE(door.exploding);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorTriggerTest,
                         ::testing::Values(TriggerCase{"edge on the zone's left", {890, 276, 60, 135}, true},
                                           TriggerCase{"one unit left of it", {889, 276, 60, 135}, false},
                                           TriggerCase{"edge on the zone's right", {1125, 276, 60, 135}, true},
                                           TriggerCase{"on the floor below", {1000, 26, 60, 135}, false}),
                         testsupport::CaseName());

TEST(ExplodingDoorTest, ExplodesDelayTicksAfterTheTriggerAndShakesBackToZero) {
    ExplodingDoor door(1000, 304, 75, 135);
    door.triggerRect = door.rect;
    door.delay = 30;
    const Rect inside{1000, 276, 60, 135};
    Camera camera;
    camera.setX(-500.0f);
    int shakes = 0;
    int32_t burntAt = 0;
    for (int32_t tick = 1; tick <= 300; ++tick) {
        // In the zone at 100, out again, back at 110: only the first entry counts.
        const Rect body = (tick == 100 || tick == 110) ? inside : kFarAway;
        const float before = camera.getX();
        // Read before the update, because the update that starts the explosion at tick 130 makes
        // no shake although 130 is even. The first shake can therefore come at 132 at the
        // earliest.
        const bool wasExploding = door.exploding;
        door.update(body, tick, &camera);
        // Triggered at 100 with a delay of 30, the door explodes at 130; a second entry that
        // restarted the wait would move this to 140. The flag stands for one update only.
        EXPECT_EQ(door.explosionStarted, tick == 130) << "tick " << tick;
        EXPECT_EQ(door.exploding, tick >= 130 && door.frame <= 17) << "tick " << tick;
        if (camera.getX() != before) {
            ++shakes;
            EXPECT_TRUE(wasExploding) << "tick " << tick;
            EXPECT_EQ(tick % 2, 0);
            EXPECT_EQ(camera.getX() - before, shakes % 2 == 1 ? -10.0f : 10.0f);
        }
        if (door.burnt && burntAt == 0) burntAt = tick;
    }
    EXPECT_EQ(door.triggerTick, 100);
    EXPECT_EQ(shakes, 30);
    EXPECT_EQ(door.shakeCount, 30);
    EXPECT_EQ(camera.getX(), -500.0f);
    // The starting update at 130 does not step the picture, so the steps fall on 135, 140 and so
    // on; the 18th comes at 135 + 17 * 5 = 220.
    EXPECT_EQ(burntAt, 220) << "18 frame steps on the ticks divisible by 5";
    EXPECT_FALSE(door.exploding);
    EXPECT_TRUE(door.harmful) << "only the hazard contact spends the harm";
}

// Tick 20 both steps the picture and allows a shake, 15 only steps it and 22 only allows the
// shake. At frame 17 one more step ends the explosion, and the 30th shake is the last one allowed.
struct LastFrameCase {
    int32_t tick;
    int32_t shakeCount;
    bool burnt;
    float cameraX;
};

void PrintTo(const LastFrameCase& c, std::ostream* os) {
    *os << "tick " << c.tick << " after " << c.shakeCount << " shakes" << (c.burnt ? ", burnt" : ", still exploding");
}

class DoorLastFrameTest : public ::testing::TestWithParam<LastFrameCase> {};

// A shake still owed is made in the very update that ends the explosion.
TEST_P(DoorLastFrameTest, TheEndingUpdateStillShakes) {
    const LastFrameCase& c = GetParam();
    ExplodingDoor door(1000, 304, 75, 135);
    door.exploding = true;
    door.frame = 17;
    // The step has this sign after an odd number of shakes, such as 29, and the camera then moves
    // the opposite way, by +10.
    door.shakeStep = -10;
    door.shakeCount = c.shakeCount;
    Camera camera;
    door.update(kFarAway, c.tick, &camera);
    EXPECT_EQ(door.burnt, c.burnt) << "tick " << c.tick;
    EXPECT_EQ(door.exploding, !c.burnt) << "tick " << c.tick;
    EXPECT_EQ(camera.getX(), c.cameraX) << "tick " << c.tick;
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorLastFrameTest,
                         ::testing::Values(LastFrameCase{20, 29, true, 10.0f}, LastFrameCase{20, 30, true, 0.0f},
                                           LastFrameCase{15, 29, true, 0.0f}, LastFrameCase{22, 29, false, 10.0f}),
                         testsupport::CaseName());

// The body touches the door and would trigger a fresh one. A burnt door ignores it, makes no shake
// and steps no picture, though tick 400 suits both.
TEST(ExplodingDoorTest, BurntDoorOnlyClearsItsStartFlag) {
    ExplodingDoor door(1000, 304, 75, 135);
    door.burnt = true;
    door.explosionStarted = true;
    Camera camera;
    door.update(Rect{1000, 276, 60, 135}, 400, &camera);
    EXPECT_FALSE(door.explosionStarted);
    EXPECT_FALSE(door.triggered);
    EXPECT_EQ(camera.getX(), 0.0f);
    EXPECT_EQ(door.frame, 0);
}

}  // namespace
