// The hero's movement, frames and triggers, driven by the keys of each tick.
#include "game/hero.h"

#include <gtest/gtest.h>

#include <map>

#include "input/tick_input.h"
#include "game/level1.h"
#include "game/world.h"
#include "game/placement.h"
#include "tests/support/case_name.h"

namespace {

// The hero alone, ticked on the world's level from the world's start, with the world's empty
// box slots; the doors, debris and fire stay out of it.
class HeroTest : public ::testing::Test {
protected:
    // Builds a fresh hero, so its flags and counters start over while size, speed and jump power
    // carry over. The tick goes on counting. As hero is a reference, the assignment writes into
    // the world's own hero.
    void Place(int32_t x, int32_t y) { hero = Hero(x, y, hero.body.w, hero.body.h, hero.speed, hero.jumpPower); }
    // The tick is raised before the call, so the first update sees 1 and afterwards tick holds the
    // number of the update just made.
    void Tick() { hero.update(keys, &world.level, boxes, &world.camera, ++tick); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }

    // Must stay ahead of hero, boxes and camera: members are initialised in declaration order, and
    // those three refer to parts of this object.
    World world;
    Hero& hero = world.hero;
    Box** boxes = world.boxes;
    const Camera& camera = world.camera;
    TickInput keys;  // held for every tick until changed
    int32_t tick = 0;
};

TEST_F(HeroTest, FirstUpdateSettlesOnTheTopFloorAndPlacesTheCamera) {
    Tick();
    // The fall step lowers the body by 2 and meets the floor line at 1775, which puts it back to 1
    // above the line.
    EXPECT_EQ(hero.body.y, 1776);
    EXPECT_TRUE(hero.grounded);
    EXPECT_FALSE(hero.falling);
    EXPECT_EQ(hero.airTicks, 20);
    EXPECT_EQ(camera.getX(), -80.0f);
    EXPECT_EQ(camera.getY(), -1448.0f);
    Ticks(5);
    EXPECT_EQ(hero.body.y, 1776) << "standing keeps the body 1 above the line";
}

TEST_F(HeroTest, JumpRisesSeventySevenInTwentyFiveTicksAndLandsOnTheFiftyFirst) {
    Tick();
    Tick();  // on the ground with UP released: armed
    keys.up = true;
    // Measured from 1776, the first step gives 4 and the peak at update 25 gives 77. The fall
    // takes as long as the rise: the body is at 1780 after update 49 as after update 1.
    const std::map<int, int32_t> heightAfter = {{1, 1780},  {12, 1824}, {13, 1827}, {18, 1842}, {19, 1844},
                                                {25, 1853}, {26, 1852}, {49, 1780}, {50, 1776}};
    for (int k = 1; k <= 51; ++k) {
        Tick();
        if (k <= 25) {
            EXPECT_TRUE(hero.frame >= 19 && hero.frame <= 26) << "rising picture, update " << k;
        }
        const auto expected = heightAfter.find(k);
        if (expected != heightAfter.end()) {
            EXPECT_EQ(hero.body.y, expected->second) << "update " << k;
        }
        EXPECT_EQ(hero.jumping, k <= 25) << "update " << k;
        // Update 50 brings the body back to 1776 without meeting the line, so it still counts as
        // airborne. The next step down meets it and lands the hero.
        EXPECT_EQ(hero.grounded, k == 51) << "update " << k;
    }
    EXPECT_EQ(hero.body.y, 1776);
    EXPECT_EQ(hero.airTicks, 20);
}

TEST_F(HeroTest, HoldingUpDoesNotRepeatTheJump) {
    Ticks(2);
    keys.up = true;
    Ticks(51);  // a whole jump, landed with UP still held
    ASSERT_TRUE(hero.grounded);
    Ticks(10);
    EXPECT_FALSE(hero.jumping);
    EXPECT_EQ(hero.body.y, 1776);
    keys.up = false;
    // A jump needs an update on the ground with UP released; this one arms it again.
    Tick();
    keys.up = true;
    Tick();
    EXPECT_TRUE(hero.jumping);
    EXPECT_EQ(hero.body.y, 1780);
}

// From 559 the body already ends at 619, so no step succeeds and the hero keeps facing left. From
// 400 it takes 53 steps of 3 to reach 559, well within the 80 ticks.
struct BoxCase {
    int32_t startX;
    int32_t facingAfter;  // walking towards the box turns the hero; being blocked does not
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << "from " << c.startX << (c.facingAfter == 0 ? ", turned right" : ", still facing left");
}

class HeroBoxTest : public HeroTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(HeroBoxTest, WalkingIntoABoxStopsOneUnitShort) {
    // The box's top at 1825 is 49 above the feet at 1776, too high for a climb, which reaches 39
    // at most.
    boxes[0] = new Box(620, 1775, 74, 50, 0);
    Place(GetParam().startX, 1777);
    Tick();
    keys.right = true;
    for (int i = 0; i < 80; ++i) {
        Tick();
        ASSERT_LE(hero.body.x + hero.body.w, 619) << "tick " << tick;
    }
    EXPECT_EQ(boxes[0]->rect.x - (hero.body.x + hero.body.w), 1);
    EXPECT_FALSE(hero.walking);
    EXPECT_FALSE(hero.climbing);
    EXPECT_EQ(hero.body.y, 1776);
    EXPECT_EQ(hero.facing, GetParam().facingAfter);
}

INSTANTIATE_TEST_SUITE_P(Starts, HeroBoxTest, ::testing::Values(BoxCase{559, 1}, BoxCase{400, 0}),
                         testsupport::CaseName());

TEST_F(HeroTest, ClimbsTheLowestTreadWhileTheKeyIsHeld) {
    Place(1650, 1527);  // floor line 1525, the tread 1724..1744 stands at 1545
    Tick();
    ASSERT_EQ(hero.body.y, 1526);
    keys.right = true;
    while (!hero.climbing && tick < 20) Tick();
    ASSERT_TRUE(hero.climbing);
    // The right edge goes from 1710 by threes to 1722; the next step would end at 1725, inside the
    // tread that begins at 1724, so the body is set back to leave a gap of 1.
    EXPECT_EQ(hero.body.x + hero.body.w, 1723) << "pushed back against the tread's end";
    EXPECT_EQ(hero.body.y, 1529);
    const int32_t x = hero.body.x;
    while (hero.climbing) {
        const int32_t y = hero.body.y;
        Tick();
        // The update that ends the climb is left out of these checks. From 1529 six rises of 3
        // lead to 1547, above the tread at 1545.
        if (hero.climbing) {
            EXPECT_EQ(hero.body.x, x);
            EXPECT_EQ(hero.body.y, y + 3);
            EXPECT_TRUE(hero.walking) << "a climb under way is not blocked";
        }
    }
    EXPECT_EQ(hero.body.y, 1547) << "clear of the tread";
    Tick();
    EXPECT_TRUE(hero.grounded);
    EXPECT_EQ(hero.body.y, 1546) << "landed on the tread";
}

TEST_F(HeroTest, ReleasingTheKeyMidClimbFallsBack) {
    Place(1650, 1527);
    Tick();
    keys.right = true;
    while (!hero.climbing && tick < 20) Tick();
    // Two more ticks take the feet to 1529 + 2 * 3 = 1535, still below the tread at 1545, so there
    // is nothing to stand on when the key is released.
    Ticks(2);
    ASSERT_TRUE(hero.climbing);
    ASSERT_GT(hero.body.y, 1526);
    keys.right = false;
    Tick();
    EXPECT_FALSE(hero.climbing);
    Ticks(10);
    EXPECT_EQ(hero.body.y, 1526);
    EXPECT_TRUE(hero.grounded);
}

TEST_F(HeroTest, CrouchingShrinksTheHitRectAndSlowsTheWalk) {
    Place(800, 1777);
    Tick();
    EXPECT_EQ(hero.hitRect.h, 135);
    EXPECT_EQ(hero.hitRect.x, 815);
    EXPECT_EQ(hero.hitRect.w, 30);
    keys.down = true;
    Tick();
    EXPECT_TRUE(hero.crouching);
    EXPECT_EQ(hero.frame, 31u);
    EXPECT_EQ(hero.hitRect.h, 80);
    keys.right = true;
    for (int i = 0; i < 40; ++i) {
        const int32_t x = hero.body.x;
        Tick();
        EXPECT_EQ(hero.body.x, x + 2);
        EXPECT_GE(hero.frame, 32u);
        EXPECT_LE(hero.frame, 46u);
        // The step flag follows the picture, so it stays set for as many ticks as picture 36 or 43
        // is shown.
        EXPECT_EQ(hero.stepSound, hero.frame == 36 || hero.frame == 43) << "frame " << hero.frame;
        EXPECT_EQ(hero.hitRect.h, 80);
    }
    keys.down = false;
    Tick();
    EXPECT_EQ(hero.hitRect.h, 135);
    EXPECT_GE(hero.frame, 4u);
    EXPECT_LE(hero.frame, 18u);
}

TEST_F(HeroTest, WalkingShowsRunPicturesWithStepsOnSevenAndFourteen) {
    Place(700, 1777);
    Tick();
    keys.right = true;
    Tick();
    EXPECT_EQ(hero.facing, 0);
    EXPECT_EQ(hero.frame, 4u) << "a turn restarts the run pictures";
    bool sawStep = false;
    for (int i = 0; i < 70; ++i) {
        const uint32_t before = hero.frame;
        const int32_t x = hero.body.x;
        Tick();
        EXPECT_EQ(hero.body.x, x + 3);
        // Pictures change only on ticks divisible by 4. Ticks 3 to 72 hold 18 of those, enough to
        // go through the 15 run pictures and meet a step.
        if (tick % 4 != 0) {
            EXPECT_EQ(hero.frame, before);
        }
        EXPECT_EQ(hero.stepSound, hero.frame == 7 || hero.frame == 14);
        EXPECT_FALSE(hero.hitSound);
        sawStep = sawStep || hero.stepSound;
    }
    EXPECT_TRUE(sawStep);
    keys.right = false;
    Tick();
    EXPECT_LE(hero.frame, 3u) << "standing pictures again";
}

// A free drop of at most 30 shows no falling picture, so the run pictures go on from tread to
// tread. The way leads from 1756 down to the floor at 1526.
TEST_F(HeroTest, WalkingDownAStaircaseShowsNoFallingPictures) {
    Place(1870, 1757);  // over the top treads of the first right-hand staircase
    Tick();
    ASSERT_EQ(hero.body.y, 1756);
    keys.left = true;
    while (hero.body.y > 1526 && tick < 200) {
        Tick();
        EXPECT_TRUE(hero.frame >= 4 && hero.frame <= 18) << "frame " << hero.frame << " at tick " << tick;
    }
    EXPECT_EQ(hero.body.y, 1526);
}

TEST_F(HeroTest, WalkingOffABoxShowsTheFallingPictureAtOnce) {
    boxes[0] = new Box(800, 1775, 74, 50, 1);
    Place(830, 1827);
    Tick();
    ASSERT_EQ(hero.body.y, 1826);
    keys.right = true;
    while (hero.body.y == 1826 && tick < 100) Tick();
    // The first fall step is 2. The line at 1775 is then 49 below, more than the 30 allowed before
    // the falling picture is shown, so that picture comes without delay.
    EXPECT_EQ(hero.body.y, 1824);
    EXPECT_EQ(hero.frame, 27u);
    while (!hero.grounded && tick < 200) Tick();
    EXPECT_EQ(hero.body.y, 1776);
}

TEST_F(HeroTest, StandingPicturesChangeEveryTwentyTicks) {
    Place(800, 1777);
    for (int i = 0; i < 100; ++i) {
        Tick();
        // Four pictures of 20 ticks make a cycle of 80: tick 45 shows picture 2 and tick 80
        // picture 0 again.
        EXPECT_EQ(hero.frame, static_cast<uint32_t>(tick / 20 % 4)) << "tick " << tick;
    }
}

// A level of one floor line at y = 100, with room for a long fall.
class OpenFallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The plain array member starts with indeterminate pointers, and the hero looks through
        // the slots, so they must be null before any update.
        for (Box*& box : boxes) box = nullptr;
        open.setSegments(table);
        open.setCapacity(1);
        // The segment goes into table, so storage and capacity are set first. Its height counts
        // down from the level's top: 2048 - 1948 puts the line at y = 100.
        open.addSegment(0, 1948, 2048, 1948);
    }

    Segment table[1] = {};
    LevelMap open{0, 0, 2048, 2048, 1, 1};
    Box* boxes[kBoxSlots];
    Camera camera;
    Hero hero{500, 1000, 60, 135, 3.0f, 0};
};

TEST_F(OpenFallTest, FallingPicturesStepEveryTwelveTicksAndAlternateAtTheEnd) {
    const std::map<int, uint32_t> frameAt = {{1, 27},  {11, 27}, {12, 28}, {24, 29}, {35, 29},
                                             {36, 30}, {48, 29}, {60, 30}, {72, 29}};
    for (int tick = 1; tick <= 72; ++tick) {
        hero.update(TickInput{}, &open, boxes, &camera, tick);
        const auto expected = frameAt.find(tick);
        if (expected != frameAt.end()) {
            EXPECT_EQ(hero.frame, expected->second) << "tick " << tick;
        }
    }
    EXPECT_TRUE(hero.falling);
    // One step of 2, six of 3 and 65 of 4 make up the 72 updates. The body is then at 720, far
    // above the line, so it is still falling when the loop ends.
    EXPECT_EQ(hero.body.y, 1000 - 2 - 3 * 6 - 4 * 65);
}

TEST_F(OpenFallTest, WithoutAFloorTheBodyStopsShortOfZero) {
    // With no room for a segment the level has no floor line. After 7 steps the body is at 980,
    // then 244 steps of 4 bring it to 4 at tick 251; the remaining ticks change nothing.
    open.setCapacity(0);
    for (int tick = 1; tick <= 400; ++tick) hero.update(TickInput{}, &open, boxes, &camera, tick);
    EXPECT_EQ(hero.body.y, 4) << "a step that would reach 0 is not taken";
    EXPECT_FALSE(hero.grounded);
}

// The gap is the free distance below the body after the step, counted up to 100: from 132 the body
// drops to 130, which is 30 above the line.
struct FallCase {
    const char* what;
    int32_t y, airTicks, airDrop;  // before the step; the floor line is at 100
    int32_t gap, yAfter, airTicksAfter, airDropAfter;
    bool grounded;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.what; }

class FallStepTest : public OpenFallTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallStepTest, ReturnsTheFreeDropAndLeavesTheBodyWhereTheStepPutIt) {
    const FallCase& c = GetParam();
    hero.body.y = c.y;
    hero.airTicks = c.airTicks;
    hero.airDrop = c.airDrop;
    // Set beforehand so that a step which finds no floor can be seen to clear it.
    hero.jumpArmed = true;
    EXPECT_EQ(hero.fallStep(&open, boxes), c.gap) << c.what;
    EXPECT_EQ(hero.body.y, c.yAfter) << c.what;
    EXPECT_EQ(hero.airTicks, c.airTicksAfter) << c.what;
    EXPECT_EQ(hero.airDrop, c.airDropAfter) << c.what;
    EXPECT_EQ(hero.grounded, c.grounded) << c.what;
    EXPECT_EQ(hero.jumpArmed, c.grounded) << c.what << ": only a landing keeps the jump armed";
}

INSTANTIATE_TEST_SUITE_P(Cases, FallStepTest,
                         ::testing::Values(FallCase{"standing: down 2 and back to 1 above", 101, 20, 0, 0, 101, 20, 2,
                                                    true},
                                           FallCase{"30 free below", 132, 20, 0, 30, 130, 19, 2, false},
                                           FallCase{"31 free below", 133, 20, 0, 31, 131, 19, 2, false},
                                           FallCase{"the probe stops at 100", 400, 20, 0, 100, 398, 19, 2, false},
                                           // Below zero the curve is not evaluated: the last drop stays.
                                           FallCase{"negative time keeps the drop", 400, 0, 3, 100, 399, -1, 3, false}),
                         testsupport::CaseName());

struct FallPictureCase {
    int32_t y;  // the first fall step lowers the body by 2
    uint32_t frame;
    bool falling;
};

void PrintTo(const FallPictureCase& c, std::ostream* os) {
    *os << "from " << c.y << (c.falling ? ", the falling picture" : ", a standing picture");
}

class FallPictureTest : public OpenFallTest, public ::testing::WithParamInterface<FallPictureCase> {};

TEST_P(FallPictureTest, OnlyMoreThanThirtyFreeShowsTheFallingPicture) {
    hero.body.y = GetParam().y;
    hero.update(TickInput{}, &open, boxes, &camera, 1);
    EXPECT_EQ(hero.frame, GetParam().frame) << "y " << GetParam().y;
    EXPECT_EQ(hero.falling, GetParam().falling) << "y " << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Cases, FallPictureTest,
                         ::testing::Values(FallPictureCase{132, 0, false}, FallPictureCase{133, 27, true}),
                         testsupport::CaseName());

// A sideways move that has just pushed the body 2 units into a box standing on the floor line
// at 100, with the feet 1 above the line.
struct MoveCase {
    const char* what;
    int32_t boxHeight;  // the box's top lies boxHeight - 1 above the feet
    int32_t direction;  // 0 moved left (box on the left), 1 moved right
    bool grounded;
    bool climbingBefore;
    bool blocked;
    bool climbing;
    int32_t xAfter;  // relative to where the move left the body
    int32_t yAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class ResolveMoveTest : public OpenFallTest, public ::testing::WithParamInterface<MoveCase> {};

// On the ground a top up to 9 above the feet is stepped onto, 10 to 39 is climbed and 40 or more
// blocks. In the air a move into a box is blocked, unless a climb is already under way, which goes
// on even against a top 59 above.
TEST_P(ResolveMoveTest, StepsUpClimbsOrPushesBack) {
    const MoveCase& c = GetParam();
    boxes[0] = new Box(200, 100, 74, c.boxHeight, 0);
    // Either way the body overlaps the box by 2. Being pushed back to a gap of 1 thus moves it by
    // 3: the right edge from 202 to 199, or the left edge from 272 to 275.
    const int32_t x = c.direction == 1 ? 200 - 60 + 2 : 274 - 2;
    hero.body = Rect{x, 101, 60, 135};
    hero.grounded = c.grounded;
    hero.climbing = c.climbingBefore;
    hero.falling = true;
    EXPECT_EQ(hero.resolveMove(&open, boxes, c.direction), c.blocked) << c.what;
    EXPECT_EQ(hero.climbing, c.climbing) << c.what;
    EXPECT_EQ(hero.body.x - x, c.xAfter) << c.what;
    EXPECT_EQ(hero.body.y, c.yAfter) << c.what;
    if (c.climbing) {
        EXPECT_FALSE(hero.falling) << c.what;
        EXPECT_FALSE(hero.grounded) << c.what;
    }
    // The box belongs to this test, as the bare array deletes nothing.
    delete boxes[0];
    boxes[0] = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveMoveTest,
    ::testing::Values(
        // Lifted by the least amount: to 1 above the box's top, and not pushed back.
        MoveCase{"top 4 above the feet: stepped onto", 5, 1, true, false, false, false, 0, 106},
        MoveCase{"top 9 above: stepped onto", 10, 1, true, false, false, false, 0, 111},
        MoveCase{"top 10 above: a climb, pushed back to a gap of 1", 11, 1, true, false, false, true, -3, 104},
        MoveCase{"top 39 above: a climb", 40, 1, true, false, false, true, -3, 104},
        MoveCase{"top 40 above: blocked", 41, 1, true, false, true, false, -3, 101},
        MoveCase{"moving left: pushed back to the right", 41, 0, true, false, true, false, 3, 101},
        MoveCase{"in the air even a low top blocks", 5, 1, false, false, true, false, -3, 101},
        MoveCase{"in the air a climb under way goes on", 20, 0, false, true, false, true, 3, 104},
        MoveCase{"in the air a high top does not block a climb under way", 60, 1, false, true, false, true, -3, 104}),
    testsupport::CaseName());

// A climb lasts only while the sideways move runs into something. Here the slots are empty, so the
// climb flag drops while height and falling stay as they were.
TEST_F(OpenFallTest, AMoveThatCollidesWithNothingEndsTheClimb) {
    hero.body = Rect{500, 101, 60, 135};
    hero.climbing = true;
    hero.falling = true;
    EXPECT_FALSE(hero.resolveMove(&open, boxes, 1));
    EXPECT_FALSE(hero.climbing);
    EXPECT_EQ(hero.body.y, 101) << "no climbing rise without a climb";
    EXPECT_TRUE(hero.falling);
}

struct ExitCase {
    int32_t x;
    bool won;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << "at " << c.x << (c.won ? ", won" : ", not yet"); }

class HeroExitTest : public HeroTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(HeroExitTest, ExitBoundIsInclusive) {
    Place(GetParam().x, 27);
    Tick();
    ASSERT_EQ(hero.body.y, 26);
    EXPECT_EQ(hero.won, GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Bounds, HeroExitTest, ::testing::Values(ExitCase{100, true}, ExitCase{101, false}),
                         testsupport::CaseName());

TEST_F(HeroTest, HurtLastsThirtyTicksIgnoresKeysAndTriggersTheHitOnce) {
    Place(800, 1777);
    Ticks(4);
    hero.hurt = true;  // as a hit in the hazard contact of tick 4 leaves it
    const int32_t hitTick = tick;
    const int32_t x = hero.body.x;
    keys.right = true;
    for (int k = 1; k <= 30; ++k) {
        Tick();
        EXPECT_EQ(hero.frame, 47u);
        // The hit falls in tick 4, so the sound belongs to tick 5 alone, while the hurt picture
        // covers ticks 5 to 34.
        EXPECT_EQ(hero.hitSound, tick == hitTick + 1) << "tick " << tick;
        EXPECT_EQ(hero.body.x, x) << "keys are ignored while hurt";
        // The 30th update clears hurt but still shows picture 47 and ignores the keys; movement is
        // back in the one after.
        EXPECT_EQ(hero.hurt, k < 30) << "tick " << tick;
    }
    Tick();
    EXPECT_EQ(hero.body.x, x + 3);
}

}  // namespace
