// What assist mode shows of a debris point: dust from the ceiling that thickens as the chunk's
// drop nears, and a mark on the floor where it will land.
#pragma once
#include <cstdint>

#include "game/falling_debris.h"

class DebrisWarning {
public:
    // The dust shows over the last kStages * kTicksPerStage ticks of a rest, in stages that
    // count down to the release; within a stage the crumbs fall through kPhases pictures.
    static constexpr int kStages = 4;
    static constexpr int kPhases = 4;
    static constexpr int kFrames = kStages * kPhases;
    static constexpr int32_t kTicksPerStage = 15;
    static constexpr int32_t kTicksPerPhase = 5;
    // The floor mark says "not now": it comes with the dust's last kMarkStages stages, one
    // picture each, and takes its strongest while the chunk falls. The rest of the wait, from the
    // landing on, leaves the floor clear.
    static constexpr int kMarkStages = 2;
    static constexpr int kMarkFrames = kMarkStages + 1;

    // Ticks until the resting chunk is released (1: in the next tick); 0 while it falls.
    static int32_t ticksToRelease(const FallingDebris& point, int32_t tick);
    static bool dustShows(const FallingDebris& point, int32_t tick);
    // 0 faintest, kStages - 1 in the last kTicksPerStage ticks before the release.
    static int stage(const FallingDebris& point, int32_t tick);
    // The fewest ticks to the release that a stage can show.
    static int32_t leastTicksToRelease(int stage);
    // The dust picture, 0 to kFrames - 1.
    static int frame(const FallingDebris& point, int32_t tick);
    // The floor mark's picture, or -1 while the chunk rests with no mark due.
    static int markFrame(const FallingDebris& point, int32_t tick);
};
