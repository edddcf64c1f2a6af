// The layouts that the never-waiting scripted player loses to the doors, played by a player who
// sees only what assist mode shows: the door warnings, the bursts and what is left of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "input/input_state.h"
#include "tests/support/assist_player.h"
#include "tests/support/scripted_player.h"
#include "tests/support/world.h"

namespace {

constexpr int32_t kTickLimit = 20000;
constexpr unsigned kLayouts = 200;

struct Outcome {
    bool won = false;
    bool dead = false;
    int32_t ticks = 0;
    int32_t health = 0;
};

template <typename Steer>
Outcome Play(unsigned seed, Steer steer) {
    ResetInputState();
    testworld::World world;
    world.place(seed);
    while (!world.hero.dead && !world.hero.won && world.ticks < kTickLimit) {
        steer(world);
        world.tick();
    }
    ResetInputState();
    return Outcome{world.hero.won, world.hero.dead, world.ticks, world.hero.health};
}

Outcome PlayBlind(unsigned seed) {
    testworld::ScriptedPlayer player;
    return Play(seed, [&](testworld::World& w) { player.press(w.hero); });
}

Outcome PlayAssisted(unsigned seed) {
    testworld::AssistPlayer player;
    return Play(seed, [&](testworld::World& w) { player.press(w.hero, w.doors, w.boxes, w.debris, w.fire, w.ticks); });
}

TEST(AssistPlaythroughTest, ReadingTheWarningsWinsFarMoreLayoutsThanPlayingBlind) {
    int blindWins = 0;
    int assistedWins = 0;
    int assistedDeaths = 0;
    long healthLeft = 0;
    for (unsigned seed = 1; seed <= kLayouts; ++seed) {
        if (PlayBlind(seed).won) ++blindWins;
        const Outcome assisted = PlayAssisted(seed);
        if (assisted.won) {
            ++assistedWins;
            healthLeft += assisted.health;
        } else if (assisted.dead) {
            ++assistedDeaths;
        } else {
            ADD_FAILURE() << "seed " << seed << ": no end after " << assisted.ticks << " ticks";
        }
    }
    std::printf("of %u layouts: blind scripted player won %d (%.1f %%), assisted player won %d (%.1f %%), "
                "died %d; mean health left in a win %.1f\n",
                kLayouts, blindWins, 100.0 * blindWins / kLayouts, assistedWins, 100.0 * assistedWins / kLayouts,
                assistedDeaths, assistedWins ? static_cast<double>(healthLeft) / assistedWins : 0.0);
    // The player wins 120 of the 200 (60 %): the fire catching up while he waits, and the debris,
    // take the rest. Half the layouts is the floor below which his reading has broken.
    EXPECT_GE(assistedWins * 2, static_cast<int>(kLayouts));
    EXPECT_GT(assistedWins, 4 * blindWins);
}

}  // namespace
