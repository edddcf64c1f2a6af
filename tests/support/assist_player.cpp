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
constexpr int32_t kFireDistance = 120;  // a grown flame this close behind: go whatever is ahead
constexpr int32_t kReleaseHeight = 215;  // a release point above its floor line
constexpr int32_t kSafeAfterLanding = 56;  // a chunk rests 70 ticks and needs 20 to reach a head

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

bool AssistPlayer::debrisHoldsBack(const Hero& hero, FallingDebris* const* debris, bool right, int32_t tick) {
    const Rect hit = hero.hitRect;
    bool holds = false;
    for (int i = 0; i < kDebrisSlots; ++i) {
        const FallingDebris* point = debris[i];
        if (point == nullptr) continue;
        const bool falling = point->chunk->falling;
        if (wasFalling_[i] && !falling) landedAt_[i] = tick;
        wasFalling_[i] = falling;
        const int32_t floorLine = point->y - kReleaseHeight;
        if (hero.body.y < floorLine - 10 || hero.body.y > floorLine + 20) continue;
        // Only the column the next steps enter: its chunk falls from x to x + 54.
        const int32_t gap = right ? point->x - (hit.x + hit.w) : hit.x - (point->x + 54);
        if (gap < 0 || gap > 2 * kStep) continue;
        const bool justLanded = !falling && landedAt_[i] != 0 && tick - landedAt_[i] <= kSafeAfterLanding;
        if (!justLanded) holds = true;
    }
    return holds;
}

void AssistPlayer::press(const Hero& hero, ExplodingDoor* const* doors, Box* const* boxes,
                         FallingDebris* const* debris, const FireGrid& fire, int32_t tick) {
    const Rect body = hero.body;
    const int32_t floor = body.y > kTopFloorLine ? 0 : (kTopFloorLine - body.y) / kFloorSpacing + 1;
    const bool right = floor % 2 == 0 && floor < 7;

    const ExplodingDoor* blocker = nullptr;
    for (int i = 0; i < kDoorSlots; ++i) {
        if (doors[i] != nullptr && holdsBack(hero, *doors[i], boxes, right, tick)) blocker = doors[i];
    }
    const bool debrisAhead = judgement_.watchesTheDebris && debrisHoldsBack(hero, debris, right, tick);
    bool wait = blocker != nullptr || debrisAhead;
    if (wait && judgement_.fleesTheFire && FireAtHeels(hero, fire, floor, right)) wait = false;
    if (wait && blocker != nullptr && blocker != waitingFor_) ++waits_;
    waitingFor_ = wait ? blocker : nullptr;

    ReleaseKey(kKeyLeft);
    ReleaseKey(kKeyRight);
    if (wait) {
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
