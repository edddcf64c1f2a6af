// Assist mode's cues in a real PlayState with the generated pictures: each shows only while
// what it tells is so, grows as the danger nears, and none shows with assist off.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/camera.h"
#include "game/debris_warning.h"
#include "game/fire_behind.h"
#include "game/placement.h"
#include "play/assist_cues.h"
#include "play/play_options.h"
#include "play_fixture.h"

namespace {

using playtest::PlayTest;

// The frame as drawn, read from the back buffer just before it is shown.
std::vector<unsigned char> lastFrame;
void Grab(const PlayState&) {
    lastFrame.assign(800 * 600 * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, lastFrame.data());
}

// A screen rectangle (y up) of a whole frame, as ReadRegion would have read it.
std::vector<unsigned char> Crop(const std::vector<unsigned char>& frame, int x0, int y0, int w, int h) {
    std::vector<unsigned char> rgb;
    for (int y = y0; y < y0 + h; ++y) {
        const auto row = frame.begin() + (static_cast<long>(y) * 800 + x0) * 3;
        rgb.insert(rgb.end(), row, row + w * 3);
    }
    return rgb;
}

// Pixels of a screen rectangle that differ by more than a rounding step between two frames.
int Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int x0, int y0, int w, int h) {
    return gltest::ChangedPixels(Crop(a, x0, y0, w, h), Crop(b, x0, y0, w, h));
}

class AssistCuesTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        saved = playOptions;
        playOptions.assist = true;
        playOptions.frameDrawn = Grab;
        play = new PlayState();
        DeleteBoxes(play->world.boxes);
        DeleteDebris(play->world.debris);
        DeleteDoors(play->world.doors);
    }
    void TearDown() override {
        playOptions = saved;
        PlayTest::TearDown();
    }
    // The whole frame with assist on or off, the world as it stands; with VELMOR_ASSIST_SHOTS
    // set to a folder, a frame asked for by name is left there.
    std::vector<unsigned char> Frame(bool assist, const char* shot = nullptr) {
        play->assist = assist;
        play->draw();
        if (shot) gltest::SaveScreenshot("VELMOR_ASSIST_SHOTS", shot);
        play->assist = true;
        return lastFrame;
    }
    // Puts the world point (x, y) at screen (sx, sy).
    void Look(int x, int y, int sx, int sy) {
        play->world.camera.setX(static_cast<float>(sx - x));
        play->world.camera.setY(static_cast<float>(sy - y));
    }
    PlayOptions saved;
};

TEST_F(AssistCuesTest, DebrisDustAndFloorMarkGrowTowardsTheDropAndTheChunkComesOverTheHero) {
    // Floor 4's release points: the floor line at 775, the release point 215 above it; the hero
    // and the fire far off on the top floor.
    play->world.hero.body = Rect{1500, 1777, 60, 135};
    play->world.hero.hitRect = Rect{1515, 1777, 30, 135};
    FallingDebris* point = play->world.debris[0] = new FallingDebris(800, 990);
    Look(800, 775, 300, 200);  // the floor under the column at screen y 200, the ceiling at 429
    point->chunk->falling = false;
    point->chunk->setRect(800, 990, 54, 16);
    const int dustX = 300 - 21, dustY = 200 + 215 + 14 - 120;  // the dust quad on screen
    const int markX = 300 - 21, markY = 200 - 8;

    play->world.tick = 1000;
    struct Seen {
        int dust, mark;
    };
    auto seen = [&](int32_t ticksToRelease, const char* shot = nullptr) {
        point->lastResetTick = play->world.tick + ticksToRelease - 71;
        EXPECT_EQ(DebrisWarning::ticksToRelease(*point, play->world.tick), ticksToRelease);
        const auto plain = Frame(false);
        const auto assisted = Frame(true, shot);
        return Seen{Changed(plain, assisted, dustX, dustY, 96, 120), Changed(plain, assisted, markX, markY, 96, 24)};
    };
    const Seen justLanded = seen(70);
    const Seen faint = seen(60, "dust-first");
    const Seen marked = seen(30, "mark-first");
    const Seen strong = seen(1, "dust-last");
    EXPECT_EQ(justLanded.dust, 0) << "dust long before the drop";
    EXPECT_EQ(justLanded.mark, 0);
    EXPECT_GT(faint.dust, 96 * 120 / 30) << "the first dust is hard to see";
    EXPECT_EQ(faint.mark, 0) << "the floor marked while there is still time to cross";
    EXPECT_GT(strong.dust, faint.dust * 2) << "the dust does not thicken towards the drop";
    EXPECT_GT(marked.mark, 96 * 24 / 8) << "no mark on the floor where the chunk lands";
    EXPECT_GT(strong.mark, marked.mark);

    // A falling chunk at head height in front of the hero's picture: the hero covers it only
    // without assist. The chunk's solid middle on screen is (25..79, 308..324).
    point->chunk->falling = true;
    point->chunk->setRect(800, 883, 54, 16);
    play->world.hero.body = Rect{790, 776, 60, 135};
    play->world.hero.frame = 0;
    const auto heroAndChunk = Frame(true, "chunk-in-front");
    const auto heroOverChunk = Frame(false, "chunk-behind-without-assist");
    play->world.hero.body = Rect{1500, 1777, 60, 135};
    const auto chunkAlone = Frame(true);
    EXPECT_EQ(Changed(chunkAlone, heroAndChunk, 300 + 6, 308 + 2, 40, 12), 0) << "the hero hides the chunk";
    EXPECT_GT(Changed(chunkAlone, heroOverChunk, 300 + 6, 308 + 2, 40, 12), 0)
        << "without assist the hero is drawn over the chunk as always";
}

TEST_F(AssistCuesTest, TheEdgeTheFireComesFromGlowsMoreAsItNears) {
    // The top floor: its first flame's hurt area ends at 320 and the second is lit at 300 (380).
    auto edges = [&](int32_t heroX, const char* shot) {
        play->world.hero.body = Rect{heroX, 1777, 60, 135};
        play->world.hero.hitRect = Rect{heroX + 15, 1777, 30, 135};
        Look(heroX, 1777, 400, 300);
        const auto plain = Frame(false);
        const auto assisted = Frame(true, shot);
        return std::pair<int, int>{Changed(plain, assisted, 0, 100, 220, 400),
                                   Changed(plain, assisted, 580, 100, 220, 400)};
    };
    const auto far = edges(1500, "glow-none");
    const auto near = edges(815, "glow-first");  // 510 from the front: just within reach
    const auto close = edges(420, "glow-near");
    const auto touching = edges(305, "glow-last");
    EXPECT_EQ(far.first, 0) << "a glow with the fire far behind";
    EXPECT_GT(near.first, 0) << "no glow with the fire "
                             << FireBehind::Of(play->world.fire, play->world.hero.hitRect).distance;
    EXPECT_GT(close.first, near.first) << "the glow does not grow as the fire nears";
    EXPECT_GT(touching.first, close.first);
    EXPECT_EQ(near.second + close.second + touching.second, 0) << "the glow on the side away from the fire";
}

TEST_F(AssistCuesTest, TheLabelShowsAllThroughAndTheHintUntilTheFirstArrowKey) {
    ASSERT_NE(play->cues, nullptr);
    // Far ahead of the fire, so that its glow stays off the label.
    play->world.hero.body = Rect{1500, 1777, 60, 135};
    play->world.hero.hitRect = Rect{1515, 1777, 30, 135};
    Look(1500, 1777, 420, 329);
    const auto plain = Frame(false);
    const auto withHint = Frame(true, "hint-and-label");
    EXPECT_GT(Changed(plain, withHint, 110, 0, 80, 40), 200) << "no ASSIST in the HUD";
    EXPECT_GT(Changed(plain, withHint, 180, 500, 440, 90), 2000) << "no hint at the start";
    Tick();
    EXPECT_TRUE(play->cues->hintShows()) << "a tick without keys ended the hint";
    keys.right = true;
    Tick();
    keys.right = false;
    EXPECT_FALSE(play->cues->hintShows());
    Look(1500, 1777, 420, 329);
    const auto later = Frame(true, "label-after-hint");
    const auto plainLater = Frame(false);
    EXPECT_GT(Changed(plainLater, later, 110, 0, 80, 40), 200) << "ASSIST went with the hint";
    EXPECT_LT(Changed(plainLater, later, 180, 500, 440, 90), 50) << "the hint stays after the first arrow key";
}

TEST_F(AssistCuesTest, WithoutAssistNoCuesAreMade) {
    delete play;
    playOptions.assist = false;
    play = new PlayState();
    EXPECT_EQ(play->cues, nullptr);
}

}  // namespace
