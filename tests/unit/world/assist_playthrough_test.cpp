// The seeded layouts played three ways: by the scripted player who never waits, by a player who
// only stops at what assist mode shows and waits it out, and by one who also weighs the fire
// and the debris that the screen shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "game/world.h"
#include "tests/support/assist_player.h"
#include "tests/support/scripted_player.h"

namespace {

constexpr int32_t kTickLimit = 20000;
constexpr unsigned kLayouts = 200;

struct Tally {
    int won = 0;
    int dead = 0;
    long healthLeft = 0;  // summed over the wins
};

template <typename Steer>
void Play(unsigned seed, Steer steer, Tally& tally) {
    World world;
    world.place(seed);
    while (!world.ended() && world.tick < kTickLimit) world.advance(steer(world));
    if (world.hero.won) {
        ++tally.won;
        tally.healthLeft += world.hero.health;
    } else if (world.hero.dead) {
        ++tally.dead;
    } else {
        ADD_FAILURE() << "seed " << seed << ": no end after " << world.tick << " ticks";
    }
}

void Print(const char* who, const Tally& t) {
    std::printf("%-34s won %3d of %u (%5.1f %%), died %3d, mean health left in a win %.1f\n", who, t.won, kLayouts,
                100.0 * t.won / kLayouts, t.dead, t.won ? static_cast<double>(t.healthLeft) / t.won : 0.0);
}

TEST(AssistPlaythroughTest, ReadingWhatAssistShowsWinsFourLayoutsInFive) {
    Tally blind, plain, judged;
    for (unsigned seed = 1; seed <= kLayouts; ++seed) {
        testworld::ScriptedPlayer never;
        Play(
            seed, [&](World& w) { return never.press(w.hero); }, blind);
        testworld::AssistPlayer waits(testworld::AssistPlayer::Judgement{false, false, false});
        Play(
            seed, [&](World& w) { return waits.press(w.hero, w.doors, w.boxes, w.debris, w.fire, w.tick); }, plain);
        testworld::AssistPlayer weighs;
        Play(
            seed, [&](World& w) { return weighs.press(w.hero, w.doors, w.boxes, w.debris, w.fire, w.tick); }, judged);
    }
    Print("scripted player, never waits:", blind);
    Print("stops at every warning:", plain);
    Print("also weighs fire and debris:", judged);
    EXPECT_GE(judged.won * 5, 4 * static_cast<int>(kLayouts));
    EXPECT_GT(judged.won, blind.won);
}

}  // namespace
