// What assist mode shows of the fire on the hero's floor: from which side of the screen it
// comes, and how near its front is.
#pragma once
#include <cstdint>

#include "game/fire_grid.h"
#include "game/rect.h"

struct FireBehind {
    // The front further off than this shows nothing.
    static constexpr int32_t kReach = 520;

    bool shows = false;
    bool fromLeft = false;  // the fire spreads rightwards, from the screen's left edge
    int32_t distance = 0;  // world units from the front's hurt area to the hero's, 0 once touching
    float nearness = 0;  // 0 at kReach, 1 touching

    // The hero's floor by his body: the one whose storey he stands in, stairs included.
    static int FloorOf(const Rect& body);
    // The front is the flame furthest along the floor's spreading direction, grown or not: a
    // growing flame hurts soon enough.
    static FireBehind Of(const FireGrid& fire, const Rect& hitRect);
};
