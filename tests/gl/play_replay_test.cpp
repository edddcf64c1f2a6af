// Whole play-throughs replayed through the real PlayState: a recorded set of held keys per tick
// and a fixed seed always end the same way, in the same tick, and the last frame on screen
// shows how.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/hero.h"
#include "play_fixture.h"

namespace {

using playtest::PlayTest;
using playtest::ScriptedClock;

// Keys held for a run of ticks: bit 0 LEFT, 1 UP, 2 RIGHT, 3 DOWN.
struct KeySpan {
    int ticks;
    int keys;
};

// Seed 79, recorded from a scripted player who walks each floor towards its stairwell and
// jumps whatever stops him. He takes a door blast and three chunks on the way down.
const std::vector<KeySpan> kWinningRun = {
    {395, 4}, {1, 6},  {54, 4},  {150, 1}, {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},   {1, 3},
    {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},   {1, 1},
    {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},   {1, 3},
    {125, 1}, {1, 3},  {102, 1}, {1, 3},   {161, 1}, {1, 3},  {54, 1},  {247, 4}, {1, 6},   {102, 4}, {1, 6},
    {190, 4}, {1, 6},  {54, 4},  {177, 1}, {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},   {1, 3},
    {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},   {1, 1},
    {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},   {1, 3},
    {8, 1},   {1, 3},  {102, 1}, {1, 3},   {79, 1},  {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},   {1, 1},
    {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},  {1, 3},   {1, 1},   {1, 3},   {1, 1},   {1, 3},
    {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},  {1, 1},   {1, 3},   {1, 1},   {1, 3},   {1, 1},
    {1, 3},   {24, 1}, {1, 3},   {161, 1}, {1, 3},   {53, 1}, {246, 4}, {1, 6},   {102, 4}, {1, 6},   {190, 4},
    {1, 6},   {54, 4}, {184, 1}, {1, 3},   {102, 1}, {1, 3},  {251, 1}, {1, 3},   {53, 1},  {156, 4}, {1, 6},
    {102, 4}, {1, 6},  {102, 4}, {1, 6},   {190, 4}, {1, 6},  {54, 4},  {184, 1}, {1, 3},   {102, 1}, {1, 3},
    {316, 1},
};

// Seed 79: a walk right along the top floor to x = 860, then standing still in the fire's way.
const std::vector<KeySpan> kLosingRun = {{120, 4}, {418, 0}};

struct ReplayCase {
    const char* name;
    uint32_t seed;
    const std::vector<KeySpan>* run;
    int32_t endTick;  // the tick in which the play-through ends
    bool won;
    int health;  // at the end
    const char* message;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class ReplayTest : public PlayTest, public ::testing::WithParamInterface<ReplayCase> {};

// With VELMOR_REPLAY_SHOTS set to a folder, the replay leaves a screenshot there every 400 ticks
// and at the end: a way to look at every floor of the building without playing it by hand.
void SaveShot(const char* name, int tick) {
    char shot[256];
    std::snprintf(shot, sizeof shot, "%s-%05d", name, tick);
    gltest::SaveScreenshot("VELMOR_REPLAY_SHOTS", shot);
}

TEST_P(ReplayTest, RecordedKeysPlayToTheSameEndAndTheLastFrameShowsIt) {
    const ReplayCase& c = GetParam();
    ScriptedClock::Install(c.seed);  // the seed is the millisecond clock at construction
    play = new PlayState();
    int recorded = 0;
    for (const KeySpan& span : *c.run) {
        keys = TickInput::FromBits(span.keys);
        for (int i = 0; i < span.ticks; ++i) {
            ASSERT_FALSE(play->world.hero.dead || play->world.hero.won)
                << "ended early, at tick " << play->world.tick << " of " << recorded + span.ticks;
            Tick();
            if (play->world.tick % 400 == 0) {
                play->draw();
                SaveShot(c.name, play->world.tick);
            }
        }
        recorded += span.ticks;
    }
    EXPECT_EQ(play->world.tick, c.endTick);
    ASSERT_EQ(play->world.hero.won, c.won)
        << "body at (" << play->world.hero.body.x << ", " << play->world.hero.body.y << ")";
    ASSERT_EQ(play->world.hero.dead, !c.won);
    EXPECT_EQ(play->world.hero.health, c.health);

    keys = TickInput();
    Tick();  // the ended state: the fire loop stops
    EXPECT_EQ(Mix_Playing(0), 0);
    play->draw();
    SaveShot(c.name, play->world.tick);

    // Outside the HUD bar and the messages every pixel carries the tint: only red when dead,
    // only green when won.
    int lit = 0;
    for (int y = 45; y < 600; y += 23) {
        for (int x = 3; x < 800; x += 29) {
            if (y >= 275 && y <= 340 && x >= 320 && x <= 475) continue;
            const auto rgb = gltest::ReadScreenPixel(x, y);
            if (c.won) {
                ASSERT_EQ(rgb[0], 0) << "red at (" << x << ", " << y << ")";
                ASSERT_EQ(rgb[2], 0) << "blue at (" << x << ", " << y << ")";
                lit += rgb[1] > 0;
            } else {
                ASSERT_EQ(rgb[1], 0) << "green at (" << x << ", " << y << ")";
                ASSERT_EQ(rgb[2], 0) << "blue at (" << x << ", " << y << ")";
                lit += rgb[0] > 0;
            }
        }
    }
    EXPECT_GT(lit, 50) << "the tinted picture is black";
    // The messages are drawn untinted over it: the font's white ink shows in both lines.
    for (int top : {310, 280}) {
        int ink = 0;
        for (int y = top; y < top + 24; y += 2) {
            for (int x = 325; x < 469; x += 2) {
                const auto rgb = gltest::ReadScreenPixel(x, y);
                ink += rgb[0] > 180 && rgb[1] > 180 && rgb[2] > 180;
            }
        }
        EXPECT_GT(ink, 20) << c.message << " line at y " << top << " shows no text";
    }
}

INSTANTIATE_TEST_SUITE_P(Play, ReplayTest,
                         ::testing::Values(ReplayCase{"WellDone", 79, &kWinningRun, 4736, true, 50, "WELL DONE"},
                                           ReplayCase{"GameOver", 79, &kLosingRun, 538, false, 0, "GAME OVER"}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
