// A door ahead on the hero's floor that warns or bursts holds him back, unless its warning is
// faint enough to get past before the burst or the fire would reach him before the door clears;
// a release point ahead holds him back until its chunk has just landed. Otherwise he walks as
// the scripted player does: towards the floor's stairwell, with a jump when a step makes no headway.
#include "tests/support/assist_player.h"

#include <algorithm>

#include "game/door_warning.h"

namespace testworld {

namespace {
constexpr int32_t kTopFloorLine = 1775;
constexpr int32_t kFloorSpacing = 250;
constexpr int32_t kStep = 3;  // units a walking tick
constexpr int32_t kSpareTicks = 2;  // beyond the walk, when running past a warning
constexpr int32_t kJumpTicks = 30;  // what a box in the way costs
constexpr int32_t kLongestFuse = 229;  // what the faintest warning may still have to go
constexpr int32_t kBurstTicks = 90;  // 18 pictures of 5 ticks
constexpr int32_t kReleaseHeight = 215;  // a release point above its floor line
constexpr int32_t kChunkWidth = 54;
// A chunk rests 70 ticks after landing and falls 20 more before it reaches a head; crossing
// its column takes 30.
constexpr int32_t kSafeAfterLanding = 56;
constexpr int32_t kFireAtHand = 5;  // ticks: a chunk costs less than the fire
constexpr int32_t kRoomToBack = 100;  // ticks of fire behind that leave room to back off

bool SameFloor(const Rect& body, const Rect& thing) {
    return thing.y <= body.y + body.h && body.y <= thing.y + thing.h;
}

bool OnFloorOf(const Rect& body, const FallingDebris& point) {
    const int32_t floorLine = point.y - kReleaseHeight;
    return body.y >= floorLine - 10 && body.y <= floorLine + 20;
}

// The hit area has not reached the rectangle yet, seen in the walking direction.
bool Ahead(const Rect& hit, const Rect& thing, bool right) {
    return right ? hit.x + hit.w < thing.x : hit.x > thing.x + thing.w;
}

// Ticks until the nearest grown flame behind reaches the hit area: the fire's grown edge
// creeps up at about half a walking pace.
int32_t FireTicks(const Hero& hero, const FireGrid& fire, int floor, bool right) {
    const Rect hit = hero.hitRect;
    int32_t nearest = 1 << 20;
    for (int slot = 0; slot < kFireSlots; ++slot) {
        const Flame* flame = fire.at(floor, slot);
        if (flame == nullptr || flame->growing) continue;
        const Rect r = flame->rect;
        nearest = std::min(nearest, right ? hit.x - (r.x + r.w) : r.x - (hit.x + hit.w));
    }
    return nearest * 2 / 3;
}

// The longest the door can still bar the way, as its picture tells: what is left of the
// burst, or the most its warning's stage leaves and a whole burst after it.
int32_t LongestHold(const ExplodingDoor& door, int32_t tick) {
    if (door.exploding) return (18 - door.frame) * 5;
    const int stage = DoorWarning::stage(door, tick);
    const int32_t most =
        stage == 0 ? kLongestFuse : DoorWarning::leastTicksLeft(stage) + DoorWarning::kTicksPerStage - 1;
    return most + kBurstTicks;
}

bool UnderDebris(const Hero& hero, FallingDebris* const* debris) {
    const Rect hit = hero.hitRect;
    for (int i = 0; i < kDebrisSlots; ++i) {
        const FallingDebris* point = debris[i];
        if (point == nullptr || !OnFloorOf(hero.body, *point)) continue;
        if (hit.x <= point->x + kChunkWidth && point->x <= hit.x + hit.w) return true;
    }
    return false;
}
}  // namespace

bool AssistPlayer::doorHoldsBack(const Hero& hero, const ExplodingDoor& door, Box* const* boxes, bool right,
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
        // A chunk is drawn only while it falls: its vanishing is the landing.
        const bool falling = point->chunk->falling;
        if (wasFalling_[i] && !falling) landedAt_[i] = tick;
        wasFalling_[i] = falling;
        if (!OnFloorOf(hero.body, *point)) continue;
        // Only the column the next steps enter.
        const int32_t gap = right ? point->x - (hit.x + hit.w) : hit.x - (point->x + kChunkWidth);
        if (gap < 0 || gap > 2 * kStep) continue;
        const bool justLanded = !falling && landedAt_[i] != 0 && tick - landedAt_[i] <= kSafeAfterLanding;
        if (!justLanded) holds = true;
    }
    return holds;
}

TickInput AssistPlayer::press(const Hero& hero, ExplodingDoor* const* doors, Box* const* boxes,
                              FallingDebris* const* debris, const FireGrid& fire, int32_t tick) {
    const Rect body = hero.body;
    const int32_t floor = body.y > kTopFloorLine ? 0 : (kTopFloorLine - body.y) / kFloorSpacing + 1;
    const bool right = floor % 2 == 0 && floor < 7;

    const ExplodingDoor* door = nullptr;
    for (int i = 0; i < kDoorSlots; ++i) {
        if (doors[i] != nullptr && doorHoldsBack(hero, *doors[i], boxes, right, tick)) door = doors[i];
    }
    const bool chunkAhead = judgement_.watchesTheDebris && debrisHoldsBack(hero, debris, right, tick);
    const int32_t fireTicks = FireTicks(hero, fire, floor, right);
    bool wait = door != nullptr || chunkAhead;
    if (wait && judgement_.fleesTheFire) {
        // Waiting in the fire costs a point a tick and never ends; a blast costs 20 once.
        if (door != nullptr && LongestHold(*door, tick) > fireTicks) wait = false;
        if (door == nullptr && fireTicks < kFireAtHand) wait = false;
    }

    int step = wait ? 0 : (right ? 1 : -1);
    // Waiting under a release point is asking for its chunk: back out of the column.
    if (step == 0 && judgement_.watchesTheDebris && fireTicks >= kRoomToBack && UnderDebris(hero, debris)) {
        step = right ? -1 : 1;
    }

    TickInput keys;
    if (step == 0) {
        upHeld_ = false;
        walked_ = false;
        return keys;
    }
    keys.right = step > 0;
    keys.left = step < 0;
    const bool stuck = hero.grounded && walked_ && body.x == lastX_;
    keys.up = stuck && !upHeld_;
    upHeld_ = keys.up;
    lastX_ = body.x;
    walked_ = true;
    return keys;
}

}  // namespace testworld
