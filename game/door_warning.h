// What assist mode shows over an armed door: whether its warning is up and how near the burst is.
#pragma once
#include <cstdint>

#include "game/exploding_door.h"

class DoorWarning {
public:
    // The warning thickens in stages that count down to the burst, each kTicksPerStage long;
    // the last stage covers the final ticks, the first everything further off. Within a stage
    // the smoke curls through kPhases pictures.
    static constexpr int kStages = 6;
    static constexpr int kPhases = 4;
    static constexpr int kFrames = kStages * kPhases;
    static constexpr int32_t kTicksPerStage = 20;
    static constexpr int32_t kTicksPerPhase = 6;

    // From the tick the door is armed until the tick it bursts (not in that one).
    static bool shows(const ExplodingDoor& door);
    // The burst can still hurt: it plays and has not hit the hero yet.
    static bool burstHarms(const ExplodingDoor& door) { return door.exploding && door.harmful; }
    // The burst's mark flickers through this many pictures, kTicksPerPhase each.
    static constexpr int kBurstFrames = 4;
    static int burstFrame(int32_t tick) { return static_cast<int>((tick / kTicksPerPhase) % kBurstFrames); }
    // Ticks left until the burst; only meaningful while the warning shows.
    static int32_t ticksLeft(const ExplodingDoor& door, int32_t tick);
    // 0 while the burst is more than (kStages - 1) * kTicksPerStage ticks off, up to kStages - 1
    // in its last kTicksPerStage ticks.
    static int stage(const ExplodingDoor& door, int32_t tick);
    // The fewest ticks left that a stage can show: what a player can read from the picture.
    static int32_t leastTicksLeft(int stage);
    // The picture to show, 0 to kFrames - 1: stage * kPhases + phase.
    static int frame(const ExplodingDoor& door, int32_t tick);
};
