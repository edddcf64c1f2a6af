// A player who steers by what assist mode shows: he walks each floor towards its stairwell like
// the scripted player, stops short of a door whose warning is up or that is bursting, and goes
// on once it has burnt out. He reads a door's place, its warning picture and its burst, the
// boxes, the falling chunks with the rubble under them, and the flames; never a door's zone or
// delay, nor when a resting chunk will drop.
#pragma once
#include <cstdint>

#include "game/box.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "input/tick_input.h"

namespace testworld {

class AssistPlayer {
public:
    // What he weighs besides the warnings; all off gives the plain stop-and-wait player.
    struct Judgement {
        bool runsPastFaintWarnings = true;  // a warning far from its burst leaves time to get by
        bool fleesTheFire = true;  // a blast costs less than the fire reaching him first
        bool watchesTheDebris = true;  // crosses under a release point just after its chunk landed
    };

    AssistPlayer() = default;
    explicit AssistPlayer(Judgement judgement) : judgement_(judgement) {}

    // The keys for the next tick, from what the last frame showed.
    TickInput press(const Hero& hero, ExplodingDoor* const* doors, Box* const* boxes, FallingDebris* const* debris,
                    const FireGrid& fire, int32_t tick);

private:
    bool doorHoldsBack(const Hero& hero, const ExplodingDoor& door, Box* const* boxes, bool right, int32_t tick) const;
    bool debrisHoldsBack(const Hero& hero, FallingDebris* const* debris, bool right, int32_t tick);

    Judgement judgement_;
    int32_t lastX_ = 0;
    bool walked_ = false;  // the last call asked for a step
    bool upHeld_ = false;  // the last call's UP
    bool wasFalling_[kDebrisSlots] = {};
    int32_t landedAt_[kDebrisSlots] = {};  // the tick a chunk was last seen to vanish, 0 never
};

}  // namespace testworld
