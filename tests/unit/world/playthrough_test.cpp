// The level played from start to exit by a scripted player who only presses keys, first with
// no boxes, doors or debris, then over many seeded layouts with every hazard live.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/world.h"
#include "tests/support/scripted_player.h"

namespace {

constexpr int32_t kTickLimit = 20000;

struct Outcome {
    bool won = false;
    bool dead = false;
    int32_t ticks = 0;
    int32_t health = 0;
    Rect body{};
};

// One play-through of the scripted player, until the hero wins or dies or the tick limit.
// hazards false: no boxes, doors or debris; the fire burns either way.
Outcome Play(unsigned seed, bool hazards) {
    World world;
    if (hazards) {
        world.place(seed);
    } else {
        std::srand(seed);
    }
    testworld::ScriptedPlayer player;
    while (!world.ended() && world.tick < kTickLimit) world.advance(player.press(world.hero));
    Outcome outcome;
    outcome.won = world.hero.won;
    outcome.dead = world.hero.dead;
    outcome.ticks = world.tick;
    outcome.health = world.hero.health;
    outcome.body = world.hero.body;
    return outcome;
}

TEST(PlaythroughTest, ScriptedPlayerReachesTheExitWithoutBoxesDoorsOrDebris) {
    const Outcome outcome = Play(1, false);
    std::printf("hazard-free play-through: won=%d after %d ticks, health %d, body at (%d, %d)\n", outcome.won,
                outcome.ticks, outcome.health, outcome.body.x, outcome.body.y);
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.dead);
    EXPECT_LE(outcome.body.x, 100);
    EXPECT_LE(outcome.body.y, 150);
}

// The game's difficulty figure: printed, not asserted. What is asserted is that every layout
// comes to an end, won or dead, and that a seed replays to the same end.
TEST(PlaythroughTest, ScriptedPlayerOverSeededLayouts) {
    constexpr unsigned kLayouts = 200;
    std::vector<Outcome> outcomes(kLayouts + 1);
    std::vector<int32_t> winTicks;
    int deaths = 0;
    int stuck = 0;
    for (unsigned seed = 1; seed <= kLayouts; ++seed) {
        const Outcome outcome = Play(seed, true);
        outcomes[seed] = outcome;
        if (outcome.won) {
            winTicks.push_back(outcome.ticks);
        } else if (outcome.dead) {
            ++deaths;
        } else {
            ++stuck;
            std::printf("seed %u: no end after %d ticks, body at (%d, %d)\n", seed, outcome.ticks, outcome.body.x,
                        outcome.body.y);
        }
    }
    std::sort(winTicks.begin(), winTicks.end());
    std::printf("seeded layouts: %u played, %zu won, %d died, %d unfinished\n", kLayouts, winTicks.size(), deaths,
                stuck);
    if (!winTicks.empty()) {
        std::printf("ticks to win: min %d, median %d, max %d\n", winTicks.front(), winTicks[winTicks.size() / 2],
                    winTicks.back());
    }
    EXPECT_EQ(stuck, 0);
    for (unsigned seed : {3u, 77u}) {
        const Outcome& a = outcomes[seed];
        const Outcome b = Play(seed, true);
        EXPECT_EQ(a.ticks, b.ticks) << "seed " << seed;
        EXPECT_EQ(a.health, b.health) << "seed " << seed;
        EXPECT_EQ(a.body.x, b.body.x) << "seed " << seed;
        EXPECT_EQ(a.body.y, b.body.y) << "seed " << seed;
    }
}

}  // namespace
