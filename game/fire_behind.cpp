// Floors are 250 apart, the top one's line at 1775; floor 0 is the top storey.
#include "game/fire_behind.h"

#include <algorithm>

// Finds the fire's front on the hero's floor and turns its gap to the hit rectangle into a
// nearness. A body at y 1776 is on floor 0, at 1775 on floor 1.
int FireBehind::FloorOf(const Rect& body) { return std::clamp((2025 - body.y) / 250, 0, kFireFloors - 1); }

FireBehind FireBehind::Of(const FireGrid& fire, const Rect& hitRect) {
    const int floor = FloorOf(hitRect);
    FireBehind seen;
    seen.fromLeft = floor % 2 == 0;
    bool any = false;
    int32_t edge = 0;
    for (int slot = 0; slot < kFireSlots; ++slot) {
        const Flame* flame = fire.at(floor, slot);
        if (!flame) continue;
        // Even floors burn rightwards, so the front is the largest right edge; odd floors take the
        // smallest left edge.
        const int32_t e = seen.fromLeft ? flame->rect.x + flame->rect.w : flame->rect.x;
        edge = !any ? e : seen.fromLeft ? std::max(edge, e) : std::min(edge, e);
        any = true;
    }
    if (!any) return seen;
    const int32_t gap = seen.fromLeft ? hitRect.x - edge : edge - (hitRect.x + hitRect.w);
    seen.distance = std::max<int32_t>(gap, 0);
    if (seen.distance >= kReach) return seen;
    seen.shows = true;
    // A gap of 130 gives 0.75.
    seen.nearness = 1.0f - static_cast<float>(seen.distance) / static_cast<float>(kReach);
    return seen;
}
