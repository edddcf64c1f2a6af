// A real PlayState driven tick by tick: pacing, the ended state and the sound channels.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/camera.h"
#include "game/exploding_door.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/placement.h"
#include "play_fixture.h"

namespace {

using playtest::PlayTest;
using playtest::ScriptedClock;

TEST_F(PlayTest, FirstUpdateTicksAtOnceAndTheHeroSeesTickOne) {
    // The constructor takes its baseline before the slow loading; the scripted clock stands for
    // loading that took 10 ms: each read is 10 ms past the one before, so the first update's
    // first read already finds a tick due and must not wait.
    ScriptedClock::step = 10000;
    play = new PlayState();
    EXPECT_EQ(play->world.tick, 0);
    EXPECT_EQ(ScriptedClock::counterReads, 1) << "the constructor reads one baseline";
    EXPECT_EQ(play->lastTickTime, 0);
    ScriptedClock::counterReads = 0;
    play->update(keys);
    EXPECT_EQ(ScriptedClock::counterReads, 1) << "the first update busy-waited";
    EXPECT_EQ(play->world.tick, 1);
    // An unhurt hero writes the tick it was given.
    EXPECT_EQ(play->world.hero.lastUnhurtTick, 1);
    EXPECT_EQ(play->world.hero.body.y, 1776) << "the hero settles on the top floor in the first tick";
}

struct PacingCase {
    const char* name;
    bool counterWorks;  // the high-resolution counter can be read
    int64_t callOffset;  // counter value at the call, past the last tick (counter cases)
    int64_t step;  // counter (us) or millisecond advance per read
    int64_t expectedGap;  // lastTickTime advance made by the update
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class PacingTest : public PlayTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, WaitsAtLeastTenMillisecondsAndTicksOnce) {
    const PacingCase& c = GetParam();
    ScriptedClock::counterWorks = c.counterWorks;
    ScriptedClock::frequencyWorks = c.counterWorks;
    if (!c.counterWorks) ScriptedClock::millisecondStep = 1;
    play = new PlayState();
    play->update(keys);  // the first tick: nothing to wait for
    ASSERT_EQ(play->world.tick, 1);
    const int64_t last = play->lastTickTime;
    if (c.counterWorks) {
        ScriptedClock::counter = last + c.callOffset;
        ScriptedClock::step = c.step;
    } else {
        ScriptedClock::milliseconds = static_cast<uint32_t>(last + c.callOffset);
        ScriptedClock::millisecondStep = static_cast<uint32_t>(c.step);
    }
    play->update(keys);
    EXPECT_EQ(play->world.tick, 2) << "exactly one tick per call";
    EXPECT_EQ(play->lastTickTime - last, c.expectedGap);
    EXPECT_EQ(play->counterNow, play->lastTickTime);
}

INSTANTIATE_TEST_SUITE_P(Play, PacingTest,
                         ::testing::Values(
                             // counts are microseconds: 10 ms is 10000
                             PacingCase{"MillisecondReads", true, 1000, 1000, 10000},
                             PacingCase{"ExactlyTenIsEnough", true, 9999, 1, 10000},
                             PacingCase{"CoarseReadsOvershoot", true, 3000, 3000, 12000},
                             PacingCase{"LateCallStillOneTick", true, 50000, 1000, 50000},
                             PacingCase{"MillisecondClockFallback", false, 1, 1, 10},
                             PacingCase{"LateFallbackStillOneTick", false, 75, 1, 75}),
                         [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

// Everything of the world that a tick may change.
struct WorldSnapshot {
    Rect body;
    uint32_t frame;
    int32_t health;
    float cameraX, cameraY;
    std::vector<int64_t> hazards;

    explicit WorldSnapshot(const PlayState& p)
        : body(p.world.hero.body),
          frame(p.world.hero.frame),
          health(p.world.hero.health),
          cameraX(p.world.camera.x),
          cameraY(p.world.camera.y) {
        for (const FallingDebris* d : p.world.debris) {
            if (!d) continue;
            hazards.insert(hazards.end(), {d->chunk->rect.y, d->chunk->falling, d->lastResetTick});
        }
        for (const ExplodingDoor* d : p.world.doors) {
            if (!d) continue;
            hazards.insert(hazards.end(), {d->frame, d->exploding, d->triggered});
        }
        for (const Flame* f : p.world.fire.slots) {
            hazards.push_back(f ? f->frame * 1000 + static_cast<int64_t>(f->scale * 100) : -1);
        }
    }
    bool operator==(const WorldSnapshot& o) const {
        return body.x == o.body.x && body.y == o.body.y && frame == o.frame && health == o.health &&
               cameraX == o.cameraX && cameraY == o.cameraY && hazards == o.hazards;
    }
};

class EndedTest : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndedTest, TheWorldStandsStillButTicksGoOn) {
    const bool dead = GetParam();
    play = new PlayState();
    Ticks(5);
    ASSERT_NE(Mix_Playing(0), 0);
    if (dead) {
        play->world.hero.dead = true;
    } else {
        play->world.hero.won = true;
    }
    keys.right = true;  // keys no longer move the hero
    const WorldSnapshot before(*play);
    Ticks(60);  // long enough for flames to animate and grow, debris to fall
    EXPECT_EQ(play->world.tick, 65);
    EXPECT_TRUE(WorldSnapshot(*play) == before) << "the world moved after the end";
    EXPECT_EQ(Mix_Playing(0), 0) << "the fire loop goes on after the end";
}

INSTANTIATE_TEST_SUITE_P(Play, EndedTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Dead" : "Won");
                         });

TEST_F(PlayTest, FireLoopPlaysUntilTheFireKillsTheHeroAndRestartsWithTheNextPlay) {
    play = new PlayState();
    ASSERT_NE(play->chunk(kFireSound), nullptr);
    EXPECT_NE(Mix_Playing(0), 0);
    EXPECT_EQ(Mix_GetChunk(0), play->chunk(kFireSound));

    // Standing still at the start, the spreading fire of the top floor reaches the hero.
    int ticks = 0;
    while (!play->world.hero.dead && ticks < 2000) {
        Tick();
        ++ticks;
    }
    ASSERT_TRUE(play->world.hero.dead) << "health " << play->world.hero.health;
    EXPECT_EQ(play->world.hero.health, 0);
    EXPECT_NE(Mix_Playing(0), 0) << "the tick in which the hero dies runs to its end";
    Tick();
    EXPECT_EQ(Mix_Playing(0), 0);

    delete play;
    play = new PlayState();
    EXPECT_NE(Mix_Playing(0), 0) << "a new play-through starts the fire loop again";
    EXPECT_EQ(Mix_GetChunk(0), play->chunk(kFireSound));
}

struct DoorSoundCase {
    const char* name;
    int doors;  // doors exploding in the same tick
    bool channelBusy;  // channel 3 already plays another sound
};

void PrintTo(const DoorSoundCase& c, std::ostream* os) { *os << c.name; }

class DoorSoundTest : public PlayTest, public ::testing::WithParamInterface<DoorSoundCase> {};

TEST_P(DoorSoundTest, AnExplosionStartsChannelThreeOnlyWhenItIsFree) {
    const DoorSoundCase& c = GetParam();
    play = new PlayState();
    Tick();  // the hero stands at (500, 1776)
    DeleteDoors(play->world.doors);
    for (int i = 0; i < c.doors; ++i) {
        // Far enough from the hero's hit area to do no harm; the trigger zone is on him.
        auto* door = new ExplodingDoor(700 + 100 * i, 1776, 75, 135);
        door->triggerRect = play->world.hero.body;
        door->delay = 2;
        play->world.doors[5 + 7 * i] = door;
    }
    Mix_Chunk* other = play->chunk(kHitSound);
    if (c.channelBusy) {
        ASSERT_EQ(Mix_PlayChannelTimed(3, other, -1, -1), 3);
    }
    playtest::ClearFinished();

    Tick();  // triggers
    Tick();
    if (!c.channelBusy) {
        EXPECT_EQ(Mix_Playing(3), 0) << "a sound before the explosion";
    }
    Tick();  // delay reached: the explosion begins
    for (int i = 0; i < c.doors; ++i) {
        ASSERT_TRUE(play->world.doors[5 + 7 * i]->explosionStarted);
    }
    EXPECT_NE(Mix_Playing(3), 0);
    EXPECT_EQ(Mix_GetChunk(3), c.channelBusy ? other : play->chunk(kExplodeSound));
    EXPECT_EQ(playtest::channelFinished[3].load(), 0) << "a playing sound was replaced";
    Mix_HaltChannel(3);
}

INSTANTIATE_TEST_SUITE_P(Play, DoorSoundTest,
                         ::testing::Values(DoorSoundCase{"OneDoor", 1, false},
                                           DoorSoundCase{"TwoDoorsOneSound", 2, false},
                                           DoorSoundCase{"ChannelBusy", 1, true}),
                         [](const ::testing::TestParamInfo<DoorSoundCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PlayTest, HazardsHurtAsThePreviousTickLeftThem) {
    play = new PlayState();
    Tick();  // the hero stands at (500, 1776), far from the top floor's grown flames
    DeleteDoors(play->world.doors);
    auto* door = new ExplodingDoor(500, 1776, 75, 135);  // over the hero's hit area
    door->triggerRect = play->world.hero.body;
    door->delay = 0;
    play->world.doors[0] = door;

    Tick();  // the contact check comes before the door's update, which sets it off
    ASSERT_TRUE(door->exploding);
    EXPECT_EQ(play->world.hero.health, 100) << "the door hurt in the tick it began to explode";
    EXPECT_FALSE(play->world.hero.hurt);
    Tick();
    EXPECT_EQ(play->world.hero.health, 80);
    EXPECT_TRUE(play->world.hero.hurt);
    EXPECT_FALSE(door->harmful);
}

TEST_F(PlayTest, StepAndHitTriggersPlayOnTheirChannelsOnlyWhenFree) {
    play = new PlayState();
    Tick();
    DeleteDoors(play->world.doors);  // keep the walk free of other sounds
    keys.right = true;
    int steps = 0;
    for (int i = 0; i < 80 && steps < 3; ++i) {
        Tick();
        if (!play->world.hero.stepSound) continue;
        ++steps;
        EXPECT_NE(Mix_Playing(1), 0);
        EXPECT_EQ(Mix_GetChunk(1), play->chunk(kWalkSound));
    }
    // The step frame shows for several ticks in a row; the later triggers find the channel busy.
    EXPECT_EQ(steps, 3) << "walking right raised no step trigger";
    EXPECT_EQ(playtest::channelFinished[1].load(), 0) << "a step sound was restarted";
    EXPECT_EQ(Mix_Playing(2), 0);

    keys.right = false;
    play->world.hero.hurt = true;
    Tick();
    ASSERT_TRUE(play->world.hero.hitSound);
    EXPECT_NE(Mix_Playing(2), 0);
    EXPECT_EQ(Mix_GetChunk(2), play->chunk(kHitSound));
}

TEST_F(PlayTest, WithoutAudioThePlayRunsTheSameSilently) {
    // The same seed and keys, once with the device open and once closed.
    auto run = [this](bool audio) {
        if (!audio) {
            // As if the device had never opened: SDL_mixer keeps its channel count across a close.
            Mix_AllocateChannels(0);
            Mix_CloseAudio();
        }
        ScriptedClock::Install(777);
        srand(1);  // the first flames' pictures come from the unseeded generator
        play = new PlayState();
        for (int i = 0; i < 400; ++i) {
            if (i == 10) keys.right = true;
            if (i == 250) keys.right = false;
            Tick();
        }
        const WorldSnapshot result(*play);
        bool silent = true;
        for (Mix_Chunk* sound : play->chunks) silent = silent && sound == nullptr;
        delete play;
        play = nullptr;
        if (!audio) Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024);
        return std::make_pair(result, silent);
    };
    const auto loud = run(true);
    const auto quiet = run(false);
    EXPECT_FALSE(loud.second);
    EXPECT_TRUE(quiet.second) << "a sound was loaded with the device closed";
    EXPECT_TRUE(loud.first == quiet.first);
}

TEST_F(PlayTest, DrawingKeepsTheMatrixStackDepth) {
    play = new PlayState();
    GLint before = 0, after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    for (int i = 0; i < 3; ++i) {
        Tick();
        play->draw();
    }
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
