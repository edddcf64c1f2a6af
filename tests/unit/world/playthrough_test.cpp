// The level played from start to exit by a scripted player who only presses keys, first with
// no boxes, doors or debris, then over many seeded layouts with every hazard live.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/input_state.h"
#include "game/camera.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/level1.h"
#include "game/placement.h"

namespace {

constexpr int32_t kTopFloorLine = 1775;
constexpr int32_t kFloorSpacing = 250;
constexpr int32_t kTickLimit = 20000;

// Plays the way a person would: on the floors whose stairwell lies right walk right, on the
// others walk left (the ground floor's exit lies left too); when a walk makes no headway on
// the ground, tap UP to jump whatever blocks it.
class ScriptedPlayer {
public:
    void press(const Hero& hero) {
        const Rect body = hero.body;
        // The floor line under the feet: 0 is the top floor, 7 the ground floor.
        const int32_t floor = body.y > kTopFloorLine ? 0 : (kTopFloorLine - body.y) / kFloorSpacing + 1;
        const bool right = floor % 2 == 0 && floor < 7;
        if (right) {
            ReleaseKey(kKeyLeft);
            PressKey(kKeyRight);
        } else {
            ReleaseKey(kKeyRight);
            PressKey(kKeyLeft);
        }
        const bool stuck = hero.grounded && moved_ && body.x == lastX_;
        if (stuck && !IsKeyDown(kKeyUp)) {
            PressKey(kKeyUp);
        } else {
            ReleaseKey(kKeyUp);
        }
        lastX_ = body.x;
        moved_ = true;
    }

private:
    int32_t lastX_ = 0;
    bool moved_ = false;
};

struct Outcome {
    bool won = false;
    bool dead = false;
    int32_t ticks = 0;
    int32_t health = 0;
    Rect body{};
};

// One play-through in the game's order of construction and of the tick.
class Game {
public:
    // hazards false: no boxes, doors or debris; the fire burns either way.
    Game(unsigned seed, bool hazards) {
        ResetInputState();
        fireGrid_ = new FireGrid;
        std::srand(seed);
        if (hazards) {
            PlaceBoxes(boxes_);
            PlaceDoors(doors_);
            PlaceDebris(debris_);
        } else {
            for (Box*& b : boxes_) b = nullptr;
            for (ExplodingDoor*& d : doors_) d = nullptr;
            for (FallingDebris*& d : debris_) d = nullptr;
        }
    }
    ~Game() {
        delete fireGrid_;
        DeleteBoxes(boxes_);
        DeleteDoors(doors_);
        DeleteDebris(debris_);
        ResetInputState();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Outcome play() {
        ScriptedPlayer player;
        int32_t tick = 0;
        while (!hero_.dead && !hero_.won && tick < kTickLimit) {
            player.press(hero_);
            ++tick;
            hero_.update(&level_, boxes_, &camera_, tick);
            hero_.checkHazards(doors_, fireGrid_, debris_);
            for (ExplodingDoor* door : doors_) {
                if (door != nullptr) door->update(hero_.body, tick, &camera_);
            }
            for (FallingDebris* point : debris_) {
                if (point != nullptr) point->update(tick);
            }
            fireGrid_->update(tick, hero_.body.y);
        }
        Outcome outcome;
        outcome.won = hero_.won;
        outcome.dead = hero_.dead;
        outcome.ticks = tick;
        outcome.health = hero_.health;
        outcome.body = hero_.body;
        return outcome;
    }

private:
    static const Level1 level_;
    Hero hero_{500, 1777, 60, 135, 3.0f, 0};
    Camera camera_;
    FireGrid* fireGrid_;
    Box* boxes_[kBoxSlots];
    ExplodingDoor* doors_[kDoorSlots];
    FallingDebris* debris_[kDebrisSlots];
};

const Level1 Game::level_(0, 0, 2048, 2048, 4, 4);

TEST(PlaythroughTest, ScriptedPlayerReachesTheExitWithoutBoxesDoorsOrDebris) {
    Game game(1, false);
    const Outcome outcome = game.play();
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
    std::vector<int32_t> winTicks;
    int deaths = 0;
    int stuck = 0;
    for (unsigned seed = 1; seed <= kLayouts; ++seed) {
        Game game(seed, true);
        const Outcome outcome = game.play();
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
        Game first(seed, true);
        const Outcome a = first.play();
        Game second(seed, true);
        const Outcome b = second.play();
        EXPECT_EQ(a.ticks, b.ticks) << "seed " << seed;
        EXPECT_EQ(a.health, b.health) << "seed " << seed;
        EXPECT_EQ(a.body.x, b.body.x) << "seed " << seed;
        EXPECT_EQ(a.body.y, b.body.y) << "seed " << seed;
    }
}

}  // namespace
