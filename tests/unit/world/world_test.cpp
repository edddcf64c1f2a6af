// The world's tick as its owner sees it: what the events report, and a world that stands still
// once the hero is dead or has won.
#include "game/world.h"

#include <gtest/gtest.h>

namespace {

// The hero settled on the top floor, walking right through a door that bursts under him.
TEST(WorldTest, EventsReportTheBurstTheHitAndTheSoundsOfTheTicksTheyHappenIn) {
    World world;
    world.advance(TickInput{});
    ASSERT_EQ(world.hero.body.y, 1776);
    ExplodingDoor* door = new ExplodingDoor(540, 1775, 75, 135);
    door->triggerRect = door->rect;
    door->delay = 0;
    world.doors[0] = door;

    const TickEvents burst = world.advance(TickInput{});
    EXPECT_TRUE(burst.explosionSound) << "the door burst in this tick";
    EXPECT_EQ(burst.healthLost, 0) << "the contact comes before the doors move";
    const TickEvents hit = world.advance(TickInput{});
    EXPECT_FALSE(hit.explosionSound);
    EXPECT_EQ(hit.healthLost, 20);
    EXPECT_FALSE(hit.hitSound) << "the hurt shows from the next hero update on";
    EXPECT_TRUE(world.advance(TickInput{}).hitSound);

    TickInput right;
    right.right = true;
    bool stepped = false;
    for (int i = 0; i < 40 && !stepped; ++i) stepped = world.advance(right).stepSound;
    EXPECT_TRUE(stepped) << "no footfall in 40 ticks of walking";
}

TEST(WorldTest, TheTickThatEndsItSaysSoAndThenNothingMovesButTheCount) {
    World world;
    world.place(79);
    world.advance(TickInput{});
    world.hero.health = 1;
    world.fire.slots[0]->rect = world.hero.hitRect;  // a grown flame on the hero: one point a tick
    world.fire.slots[0]->growing = false;
    const TickEvents death = world.advance(TickInput{});
    EXPECT_TRUE(death.died);
    EXPECT_FALSE(death.fireLoopHalts) << "this tick still ran";
    EXPECT_TRUE(world.ended());

    const Rect body = world.hero.body;
    const int32_t tick = world.tick;
    const float cameraX = world.camera.getX();
    const Rect chunk = world.debris[0]->chunk->rect;
    TickInput right;
    right.right = true;
    for (int i = 1; i <= 50; ++i) {
        const TickEvents still = world.advance(right);
        EXPECT_TRUE(still.fireLoopHalts);
        EXPECT_FALSE(still.died || still.stepSound || still.explosionSound);
    }
    EXPECT_EQ(world.tick, tick + 50);
    EXPECT_EQ(world.hero.body.x, body.x);
    EXPECT_EQ(world.hero.body.y, body.y);
    EXPECT_EQ(world.camera.getX(), cameraX);
    EXPECT_EQ(world.debris[0]->chunk->rect.y, chunk.y) << "the debris fell on";
}

}  // namespace
