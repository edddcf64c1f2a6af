// Assist mode in a real PlayState: the warning lands on an armed door's place only, grows as the
// burst nears, a burst stays marked while it can hurt, and drawing it changes nothing in the
// play-through.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/debris_warning.h"
#include "game/door_places.h"
#include "game/door_warning.h"
#include "game/fire_behind.h"
#include "game/hero.h"
#include "game/placement.h"
#include "play/play_options.h"
#include "play_fixture.h"
#include "tests/support/assist_player.h"

namespace {

using playtest::PlayTest;
using playtest::ScriptedClock;

// Row 1 of the door places, seen through a camera that puts (500, 500) at the screen's corner.
constexpr float kCameraX = -500, kCameraY = -500;
constexpr int kArmedSlot = 4, kIntactSlot = 5, kBurntSlot = 6;

class AssistTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        saved = playOptions;
    }
    void TearDown() override {
        playOptions = saved;
        PlayTest::TearDown();
    }
    PlayOptions saved;
};

// The pixels of a door's 80 x 160 picture area, read back from the frame just drawn.
std::vector<unsigned char> DoorArea(const ExplodingDoor& door) {
    return gltest::ReadRegion(door.rect.x - 3 + static_cast<int>(kCameraX),
                              door.rect.y - 12 + static_cast<int>(kCameraY), 80, 160);
}

int Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    return gltest::ChangedPixels(a, b);
}

// With VELMOR_ASSIST_SHOTS set to a folder, the whole frame is left there as a screenshot.
void SaveShot(const std::string& name) { gltest::SaveScreenshot("VELMOR_ASSIST_SHOTS", name); }

TEST_F(AssistTest, TheWarningShowsOverAnArmedDoorOnlyAndGrowsTowardsTheBurst) {
    playOptions.assist = true;
    play = new PlayState();
    ASSERT_TRUE(play->assist);
    for (unsigned int name : play->warningTextures) ASSERT_NE(name, 0u) << "a warning picture did not load";

    // Nothing but three doors of row 1 in view, the hero far away on the top floor.
    DeleteBoxes(play->world.boxes);
    DeleteDebris(play->world.debris);
    DeleteDoors(play->world.doors);
    play->world.hero.body = Rect{100, 1777, 60, 135};
    play->world.camera.setX(kCameraX);
    play->world.camera.setY(kCameraY);
    for (int slot : {kArmedSlot, kIntactSlot, kBurntSlot}) {
        play->world.doors[slot] = new ExplodingDoor(DoorPlaceX(1, slot - 4), DoorPlaceY(1), 75, 135);
    }
    ExplodingDoor& armed = *play->world.doors[kArmedSlot];
    play->world.tick = 500;
    armed.triggered = true;
    armed.delay = 200;
    play->world.doors[kBurntSlot]->burnt = true;

    struct Look {
        std::vector<unsigned char> armed, intact, burnt;
    };
    // The frame's world part into the back buffer, read there before any swap.
    auto look = [&](bool assist, const char* shot) {
        play->assist = assist;
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(kCameraX, kCameraY, 0);
        glPushMatrix();
        play->drawBackground();
        glPopMatrix();
        play->drawObjects();
        Look seen{DoorArea(armed), DoorArea(*play->world.doors[kIntactSlot]), DoorArea(*play->world.doors[kBurntSlot])};
        if (std::getenv("VELMOR_ASSIST_SHOTS")) {
            play->draw();
            SaveShot(shot);
        }
        return seen;
    };

    armed.triggerTick = play->world.tick;  // armed in this very tick: the warning's first frame
    const Look plainStart = look(false, "warning-off");
    const Look start = look(true, "warning-start");
    armed.triggerTick = play->world.tick - armed.delay + 1;  // one tick before the burst
    const Look plainEnd = look(false, "warning-off-end");
    const Look end = look(true, "warning-end");
    armed.exploding = true;  // the burst replaces the warning with its own mark while it can hurt
    armed.frame = 0;  // the first picture: the door only bulges
    const Look burstStart = look(true, "warning-burst-first");
    const Look plainBurstStart = look(false, "warning-burst-first-off");
    armed.frame = 17;  // the last picture: thin smoke that looks burnt out without the mark
    const Look burst = look(true, "warning-burst");
    const Look plainBurst = look(false, "warning-burst-off");
    armed.harmful = false;  // it hit the hero: harmless for the rest of the burst
    const Look spent = look(true, "warning-burst-spent");
    const Look plainSpent = look(false, "warning-burst-spent-off");

    const int area = 80 * 160;
    const int startChange = Changed(plainStart.armed, start.armed);
    const int endChange = Changed(plainEnd.armed, end.armed);
    std::printf("warning covers %d of %d pixels at its start, %d just before the burst\n", startChange, area,
                endChange);
    EXPECT_GT(startChange, area / 20) << "the first warning frame is hard to see";
    EXPECT_GT(endChange, startChange * 2) << "the warning does not grow towards the burst";
    EXPECT_EQ(Changed(plainStart.intact, start.intact), 0) << "an unarmed door warns";
    EXPECT_EQ(Changed(plainStart.burnt, start.burnt), 0) << "a burnt door warns";
    EXPECT_EQ(Changed(plainEnd.intact, end.intact), 0);
    EXPECT_EQ(Changed(plainEnd.burnt, end.burnt), 0);
    const int burstChange = Changed(plainBurst.armed, burst.armed);
    std::printf("a burst that can hurt is marked on %d pixels\n", burstChange);
    EXPECT_GT(burstChange, area / 10) << "a burst that can still hurt looks like a harmless one";
    EXPECT_GT(Changed(plainBurstStart.armed, burstStart.armed), area / 10) << "the burst's first picture is unmarked";
    EXPECT_EQ(Changed(plainSpent.armed, spent.armed), 0) << "a burst that can no longer hurt is still marked";
    EXPECT_EQ(Changed(plainSpent.armed, plainBurst.armed), 0);
}

TEST_F(AssistTest, WithoutAssistNoWarningPictureIsLoaded) {
    playOptions.assist = false;
    play = new PlayState();
    EXPECT_FALSE(play->assist);
    for (unsigned int name : play->warningTextures) EXPECT_EQ(name, 0u);
}

// One held-key bit per arrow, in the order LEFT, UP, RIGHT, DOWN.
// The assisted player's keys, recorded through a drawn play-through with assist on, replayed
// with assist off: the warnings and the other cues draw nothing from rand() and touch no rule.
TEST_F(AssistTest, AReplayEndsInTheSameTickWithTheSameHealthWithAndWithoutAssist) {
    constexpr uint32_t kSeed = 5;
    constexpr int32_t kTickLimit = 20000;
    struct End {
        int32_t tick;
        bool won, dead;
        int32_t health;
        Rect body;
    };
    auto end = [&] {
        return End{play->world.tick, play->world.hero.won, play->world.hero.dead, play->world.hero.health,
                   play->world.hero.body};
    };

    ScriptedClock::Install(kSeed);
    playOptions.assist = true;
    play = new PlayState();
    testworld::AssistPlayer player;
    std::vector<TickInput> pressed;
    std::vector<bool> drawn;
    int warningsSeen = 0, burstsSeen = 0, dustSeen = 0, glowSeen = 0;
    while (!play->world.hero.dead && !play->world.hero.won && play->world.tick < kTickLimit) {
        keys = player.press(play->world.hero, play->world.doors, play->world.boxes, play->world.debris,
                            play->world.fire, play->world.tick);
        pressed.push_back(keys);
        Tick();
        int warnings = 0;
        std::string shot;
        for (int slot = 0; slot < kDoorSlots; ++slot) {
            const ExplodingDoor* door = play->world.doors[slot];
            if (door == nullptr || !DoorWarning::shows(*door)) continue;
            ++warnings;
            const int32_t left = DoorWarning::ticksLeft(*door, play->world.tick);
            if (left == door->delay || left == 1) {
                shot = "replay-door" + std::to_string(slot) + (left == 1 ? "-burst-next" : "-armed");
            }
        }
        warningsSeen += warnings;
        // The other cues: a burst that can hurt, dust over a release point, the fire's glow.
        int bursts = 0, dust = 0;
        for (const ExplodingDoor* door : play->world.doors) bursts += door && DoorWarning::burstHarms(*door);
        for (const FallingDebris* point : play->world.debris) {
            dust += point && DebrisWarning::dustShows(*point, play->world.tick);
        }
        const bool glow = FireBehind::Of(play->world.fire, play->world.hero.hitRect).shows;
        burstsSeen += bursts;
        dustSeen += dust;
        glowSeen += glow;
        // Software GL is slow: every fourth frame with a door's cue up, and every 32nd with
        // another, is enough to draw their pictures.
        const bool saving = std::getenv("VELMOR_ASSIST_SHOTS") && !shot.empty();
        drawn.push_back(((warnings > 0 || bursts > 0) && play->world.tick % 4 == 0) ||
                        ((dust > 0 || glow) && play->world.tick % 32 == 0) || saving);
        if (drawn.back()) play->draw();
        if (saving) SaveShot(shot);
    }
    const End assisted = end();
    delete play;
    play = nullptr;
    ASSERT_TRUE(assisted.won || assisted.dead) << "no end after " << kTickLimit << " ticks";
    EXPECT_GT(warningsSeen, 0) << "the replay never passes an armed door";
    EXPECT_GT(burstsSeen, 0) << "the replay never sees a burst that can hurt";
    EXPECT_GT(dustSeen, 0) << "the replay never sees dust over a release point";
    EXPECT_GT(glowSeen, 0) << "the replay never has the fire close behind";

    ScriptedClock::Install(kSeed);
    playOptions.assist = false;
    play = new PlayState();
    for (size_t i = 0; i < pressed.size(); ++i) {
        ASSERT_FALSE(play->world.hero.dead || play->world.hero.won) << "ended early, at tick " << play->world.tick;
        keys = pressed[i];
        Tick();
        if (drawn[i]) play->draw();
    }
    const End plain = end();
    std::printf("seed %u: assisted %s at tick %d with health %d; replayed without assist: tick %d, health %d\n", kSeed,
                assisted.won ? "won" : "died", assisted.tick, assisted.health, plain.tick, plain.health);
    EXPECT_EQ(plain.tick, assisted.tick);
    EXPECT_EQ(plain.won, assisted.won);
    EXPECT_EQ(plain.dead, assisted.dead);
    EXPECT_EQ(plain.health, assisted.health);
    EXPECT_EQ(plain.body.x, assisted.body.x);
    EXPECT_EQ(plain.body.y, assisted.body.y);
}

}  // namespace
