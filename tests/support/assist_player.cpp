// Doors ahead on the hero's floor that warn or burst hold him back unless the warning is faint
// enough to get past in time or the fire behind is closer than the door's blast is costly;
// everything else is the scripted player's walk: towards the floor's stairwell, a jump when a
// step makes no headway.
#include "tests/support/assist_player.h"

#include "game/door_warning.h"
#include "input/input_state.h"

namespace testworld {

namespace {
constexpr int32_t kTopFloorLine = 1775;
constexpr int32_t kFloorSpacing = 250;
constexpr int32_t kStep = 3;           // units a walking tick
constexpr int32_t kSpareTicks = 8;     // beyond the walk, when running past a warning
constexpr int32_t kJumpTicks = 45;     // what a box in the way costs
constexpr int32_t kFireDistance = 30;  // a grown flame this close behind: go whatever is ahead

bool SameFloor(const Rect& body, const Rect& thing) {
    return thing.y <= body.y + body.h && body.y <= thing.y + thing.h;
}

// The hit area has not reached the rectangle yet, seen in the walking direction.
bool Ahead(const Rect& hit, const Rect& thing, bool right) {
    return right ? hit.x + hit.w < thing.x : hit.x > thing.x + thing.w;
}

bool FireAtHeels(const Hero& hero, const FireGrid& fire, int floor, bool right) {
    const Rect hit = hero.hitRect;
    for (int slot = 0; slot < kFireSlots; ++slot) {
        const Flame* flame = fire.at(floor, slot);
        if (flame == nullptr || flame->growing) continue;
        const Rect r = flame->rect;
        const int32_t gap = right ? hit.x - (r.x + r.w) : r.x - (hit.x + hit.w);
        if (gap <= kFireDistance) return true;
    }
    return false;
}
}  // namespace

bool AssistPlayer::holdsBack(const Hero& hero, const ExplodingDoor& door, Box* const* boxes, bool right,
                             int32_t tick) const {
    const Rect hit = hero.hitRect;
    const Rect place = door.rect;
    if (!SameFloor(hero.body, place) || !Ahead(hit, place, right)) return false;
    if (door.exploding) return true;
    if (!DoorWarning::shows(door)) return false;
    if (!judgement_.runsPastFaintWarnings) return true;

    // Walking until the hit area has left the door's place behind, with a jump for each box between.
    const int32_t distance = right ? place.x + place.w + 1 - hit.x : hit.x + hit.w + 1 - place.x;
    int32_t ticks = (distance + kStep - 1) / kStep + kSpareTicks;
    for (int i = 0; i < kBoxSlots; ++i) {
        const Box* box = boxes[i];
        if (box == nullptr || !SameFloor(hero.body, box->rect)) continue;
        const bool between = right ? box->rect.x > hero.body.x && box->rect.x < place.x + place.w
                                   : box->rect.x < hero.body.x && box->rect.x + box->rect.w > place.x;
        if (between) ticks += kJumpTicks;
    }
    return ticks >= DoorWarning::leastTicksLeft(DoorWarning::stage(door, tick));
}

void AssistPlayer::press(const Hero& hero, ExplodingDoor* const* doors, Box* const* boxes, const FireGrid& fire,
                         int32_t tick) {
    const Rect body = hero.body;
    const int32_t floor = body.y > kTopFloorLine ? 0 : (kTopFloorLine - body.y) / kFloorSpacing + 1;
    const bool right = floor % 2 == 0 && floor < 7;

    const ExplodingDoor* blocker = nullptr;
    for (int i = 0; i < kDoorSlots; ++i) {
        if (doors[i] != nullptr && holdsBack(hero, *doors[i], boxes, right, tick)) blocker = doors[i];
    }
    if (blocker != nullptr && judgement_.fleesTheFire && FireAtHeels(hero, fire, floor, right)) blocker = nullptr;
    if (blocker != nullptr && blocker != waitingFor_) ++waits_;
    waitingFor_ = blocker;

    ReleaseKey(kKeyLeft);
    ReleaseKey(kKeyRight);
    if (blocker != nullptr) {
        ReleaseKey(kKeyUp);
        walked_ = false;
        return;
    }
    PressKey(right ? kKeyRight : kKeyLeft);
    const bool stuck = hero.grounded && walked_ && body.x == lastX_;
    if (stuck && !IsKeyDown(kKeyUp)) {
        PressKey(kKeyUp);
    } else {
        ReleaseKey(kKeyUp);
    }
    lastX_ = body.x;
    walked_ = true;
}

}  // namespace testworld
