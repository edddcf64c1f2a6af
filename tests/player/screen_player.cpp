// Distances are in world units from the hero's hit area, which the reading places 15 units into
// his body and 30 wide; a look's 30 ticks of walking cover 90 units. Every hazard ahead is turned
// into the ticks from now in which it can hurt, as far as its look tells them, and the walk
// through it into the ticks he would be under it; he walks when they do not meet.
#include "tests/player/screen_player.h"

#include <algorithm>

#include "game/assist_layout.h"
#include "game/debris_warning.h"
#include "game/door_warning.h"
#include "game/falling_debris.h"
#include "game/sprite_layout.h"

namespace screenplayer {

namespace {
constexpr int32_t kTopFloorLine = 1775, kFloorSpacing = 250;
constexpr int32_t kStep = 3;  // units a walking tick
constexpr int32_t kLook = 30;  // ticks between looks
constexpr int32_t kLookWalk = kStep * kLook;
constexpr int32_t kFireReach = 520;  // the widest glow's distance
constexpr int32_t kFireNear = 130;  // nearer than this, waiting a look lets the flames reach him
constexpr int32_t kSlack = 3;  // ticks kept either side for what a look cannot tell exactly

// A chunk reaches a standing hero's head kChunkHits ticks after its release and lands
// kChunkLands after it; it is released again kChunkCycle after the last release.
constexpr int32_t kChunkHits = 20, kChunkLands = 52;
constexpr int32_t kChunkCycle = FallingDebris::kRestTicks + 1 + kChunkLands + 1;
constexpr int32_t kBurstTicks = kDoorFrames * 5;  // a picture every 5 ticks
constexpr int32_t kLongestFuse = 229;

struct Span {
    int32_t from, to;  // ticks from now
    bool meets(Span o) const { return from <= o.to && o.from <= to; }
};

// From the far edge of the hit area to the near edge of [x0, x1] in the walking direction;
// negative while they overlap.
int32_t Ahead(int32_t hitX, bool right, int32_t x0, int32_t x1) { return right ? x0 - (hitX + 30) : hitX - x1; }
// The hit area has passed beyond it.
bool Behind(int32_t hitX, bool right, int32_t x0, int32_t x1) { return right ? hitX > x1 : hitX + 30 < x0; }

// The ticks from now in which a column may drop on him: the dust's depth counts down to the
// release, a falling chunk's height counts up from it, and a mark with neither shows a chunk
// too low to pick out against its rubble.
std::vector<Span> ColumnDanger(const ColumnSeen& c, int32_t hits) {
    int32_t first = 0, last = 0;  // the release, earliest and latest
    if (c.dust >= 0.2f) {
        const int stage = c.dust < 0.32f ? 0 : c.dust < 0.5f ? 1 : c.dust < 0.63f ? 2 : 3;
        first = DebrisWarning::leastTicksToRelease(stage);
        last = first + DebrisWarning::kTicksPerStage - 1;
    } else if (c.chunkAbove >= 0) {
        const int32_t fallen = (kReleaseAboveFloor - c.chunkAbove) / 4;
        first = -fallen - 1;
        last = -fallen + 1;
    } else if (c.mark > 0) {
        first = -kChunkLands - 1;
        last = -38;
    } else {
        first = kChunkCycle - kChunkLands - 10;  // landed within the last 10 ticks or so
        last = kChunkCycle - kChunkLands + 20;
    }
    return {{first + hits - kSlack, last + kChunkLands + kSlack},
            {first + kChunkCycle + hits - kSlack, last + kChunkCycle + kChunkLands + kSlack}};
}

// The stage a warning's cover shows, and the ticks it leaves before the burst.
Span DoorDanger(const DoorSeen& door) {
    if (door.look == DoorLook::kDanger) return {-kLook, kBurstTicks};
    const float a = door.amount;
    const int stage = a < 0.295f ? 0 : a < 0.40f ? 1 : a < 0.46f ? 2 : a < 0.58f ? 3 : a < 0.66f ? 4 : 5;
    const int32_t first = DoorWarning::leastTicksLeft(stage);
    const int32_t last = stage == 0 ? kLongestFuse : first + DoorWarning::kTicksPerStage - 1;
    return {first - kSlack, last + kBurstTicks + kSlack};
}
}  // namespace

Keys ScreenPlayer::decide(const Reading& seen) {
    Keys keys;
    if (!seen.found) {
        // Lost in smoke and flames: on the way he was going.
        keys.bits = lastWay_;
        walked_ = false;
        return keys;
    }
    const int32_t floor = seen.heroY > kTopFloorLine ? 0 : (kTopFloorLine - seen.heroY) / kFloorSpacing + 1;
    const bool right = floor % 2 == 0 && floor < 7;
    const int32_t hitX = seen.heroX + 15;

    // The fire behind: the glow on the side he comes from, its width the distance.
    const bool glowBehind = right ? seen.glowLeft : seen.glowRight;
    const int32_t fireDistance = glowBehind ? static_cast<int32_t>((1.0f - seen.glow) * kFireReach) : 10000;

    bool goHurts = false, holdHurts = false;
    // goDanger is the danger to him walking on, which a jump over a crate makes longer.
    auto weigh = [&](int32_t x0, int32_t x1, const std::vector<Span>& danger, const std::vector<Span>& goDanger) {
        if (Behind(hitX, right, x0, x1)) return;
        const int32_t ahead = Ahead(hitX, right, x0, x1);
        if (ahead >= kLookWalk + kStep) return;  // not reached before the next look
        const Span under{std::max(ahead, 0) / kStep, (ahead + (x1 - x0) + 30 + kStep - 1) / kStep};
        for (const Span& d : goDanger) goHurts = goHurts || under.meets(d);
        for (const Span& d : danger) holdHurts = holdHurts || (ahead < 0 && d.meets(Span{0, kLook}));
    };
    for (const DoorSeen& door : seen.doors) {
        if (door.look == DoorLook::kIntact || door.look == DoorLook::kOpen) continue;
        weigh(door.x, door.x + 75, {DoorDanger(door)}, {DoorDanger(door)});
    }
    // A crate ahead is jumped from up to this far, and over one his head is high enough for a
    // chunk from its release on.
    constexpr int32_t kJumpFrom = 100;
    auto boxAhead = [&](int32_t bx) { return right ? bx - (seen.heroX + 60) : seen.heroX - (bx + 74); };
    bool boxNear = false;
    const bool onFloor = seen.heroY < (kTopFloorLine - floor * kFloorSpacing) + 20;
    for (int32_t bx : seen.boxes) {
        const int32_t d = boxAhead(bx);
        boxNear = boxNear || (onFloor && d >= -10 && d <= kJumpFrom);
    }
    for (const ColumnSeen& column : seen.columns) {
        bool overBox = false;
        for (int32_t bx : seen.boxes) {
            const int32_t d = boxAhead(bx);
            overBox = overBox || (d >= -74 && d <= kLookWalk && column.x0 < bx + 74 + 60 && bx - 60 < column.x1);
        }
        weigh(column.x0, column.x1, ColumnDanger(column, kChunkHits), ColumnDanger(column, overBox ? 0 : kChunkHits));
    }

    bool hold = goHurts && !holdHurts;
    why = hold ? "a hazard" : "";
    if (hold && fireDistance < kFireNear) {
        hold = false;
        why = "the fire";
    }
    // A walk that made no headway means something in the way; he jumps at his next walk, every
    // other look so that UP is let go in between and the next jump can come.
    if (walked_ && seen.heroSeen) blocked_ = std::abs(seen.heroX - lastX_) < 12;
    if (hold) {
        walked_ = false;
        return keys;
    }
    keys.bits = right ? Keys::kRight : Keys::kLeft;
    lastWay_ = keys.bits;
    if ((blocked_ || boxNear) && !jumped_) keys.bits |= Keys::kUp;
    jumped_ = (keys.bits & Keys::kUp) != 0;
    walked_ = seen.heroSeen;
    lastX_ = seen.heroX;
    return keys;
}

}  // namespace screenplayer
