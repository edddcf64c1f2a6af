// A chunk is released in the first tick more than FallingDebris::kRestTicks after its return.
#include "game/debris_warning.h"

#include <algorithm>

int32_t DebrisWarning::ticksToRelease(const FallingDebris& point, int32_t tick) {
    if (point.chunk->falling) return 0;
    return std::max<int32_t>(point.lastResetTick + FallingDebris::kRestTicks + 1 - tick, 1);
}

bool DebrisWarning::dustShows(const FallingDebris& point, int32_t tick) {
    return !point.chunk->falling && ticksToRelease(point, tick) <= kStages * kTicksPerStage;
}

int DebrisWarning::stage(const FallingDebris& point, int32_t tick) {
    const int32_t fromLast = (ticksToRelease(point, tick) - 1) / kTicksPerStage;
    return kStages - 1 - static_cast<int>(std::clamp<int32_t>(fromLast, 0, kStages - 1));
}

int32_t DebrisWarning::leastTicksToRelease(int stage) { return (kStages - 1 - stage) * kTicksPerStage + 1; }

int DebrisWarning::frame(const FallingDebris& point, int32_t tick) {
    // Like the doors' warnings, the phase follows the tick alone: no random numbers in a draw.
    const int phase = static_cast<int>((tick / kTicksPerPhase) % kPhases);
    return stage(point, tick) * kPhases + phase;
}

int DebrisWarning::markFrame(const FallingDebris& point, int32_t tick) {
    if (point.chunk->falling) return kMarkStages;
    const int fromFirstMark = stage(point, tick) - (kStages - kMarkStages);
    return dustShows(point, tick) && fromFirstMark >= 0 ? fromFirstMark : -1;
}
