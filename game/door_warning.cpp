// The warning's stages count the delay down from its end, so a short fuse starts bright.
#include "game/door_warning.h"

#include <algorithm>

bool DoorWarning::shows(const ExplodingDoor& door) { return door.triggered && !door.exploding && !door.burnt; }

int32_t DoorWarning::ticksLeft(const ExplodingDoor& door, int32_t tick) {
    return door.delay - (tick - door.triggerTick);
}

int DoorWarning::stage(const ExplodingDoor& door, int32_t tick) {
    const int32_t left = std::max<int32_t>(ticksLeft(door, tick), 1);
    const int32_t fromLast = (left - 1) / kTicksPerStage;
    return kStages - 1 - static_cast<int>(std::min<int32_t>(fromLast, kStages - 1));
}

int32_t DoorWarning::leastTicksLeft(int stage) { return (kStages - 1 - stage) * kTicksPerStage + 1; }

int DoorWarning::frame(const ExplodingDoor& door, int32_t tick) {
    // The phase follows the tick alone, so warnings curl in step and a draw needs no random numbers.
    const int phase = static_cast<int>((tick / kTicksPerPhase) % kPhases);
    return stage(door, tick) * kPhases + phase;
}
