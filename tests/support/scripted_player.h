// A player who only presses keys, the way a person would: on the floors whose stairwell lies
// right he walks right, on the others left (the ground floor's exit lies left too); when a walk
// makes no headway on the ground, he taps UP to jump whatever blocks it.
#pragma once
#include <cstdint>

#include "game/hero.h"
#include "input/tick_input.h"

namespace testworld {

class ScriptedPlayer {
public:
    // The keys for the next tick, from where the hero stands now.
    TickInput press(const Hero& hero);

private:
    int32_t lastX_ = 0;
    bool moved_ = false;
    bool upHeld_ = false;  // the last call's UP
};

}  // namespace testworld
