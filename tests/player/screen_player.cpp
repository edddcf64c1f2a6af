// Distances are in world units from the hero's hit area, which the reading places 15 units into
// his body and 30 wide; a look's 30 ticks of walking cover 90 units, so anything closer than
// that is stopped for now, not later.
#include "tests/player/screen_player.h"

#include <algorithm>

namespace screenplayer {

namespace {
constexpr int32_t kTopFloorLine = 1775, kFloorSpacing = 250;
constexpr int32_t kStep = 3;  // units a walking tick
constexpr int32_t kLook = 30;  // ticks between looks
constexpr int32_t kStopReach = 3 * kLook + 25;  // what the next look's walk may bring within reach
constexpr int32_t kFireReach = 520;  // the widest glow's distance
constexpr float kFireSpeed = 78.0f / 48.0f;  // the front's units a tick
constexpr int32_t kMarkReach = kStopReach + 40;
constexpr int32_t kQuickReach = 55;  // a column this near is crossed before a mark due can matter
constexpr int32_t kLongestFuse = 229;  // what the faintest warning may still have to go
constexpr int32_t kBurstTicks = 90;  // 18 pictures of 5 ticks

// From the far edge of the hit area to the near edge of [x0, x1] in the walking direction;
// negative while they overlap or it lies behind.
int32_t Ahead(int32_t hitX, bool right, int32_t x0, int32_t x1) { return right ? x0 - (hitX + 30) : hitX - x1; }
// The hit area has passed beyond it.
bool Behind(int32_t hitX, bool right, int32_t x0, int32_t x1) { return right ? hitX > x1 : hitX + 30 < x0; }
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
    const float fireDistance = glowBehind ? (1.0f - seen.glow) * kFireReach : 10000.0f;
    const int32_t fireTicks = static_cast<int32_t>(fireDistance / kFireSpeed);

    bool hold = false, inside = false, unmarkedHold = false;
    int32_t longestHold = 0;  // what waiting for the doors ahead may cost at most
    for (const DoorSeen& door : seen.doors) {
        const int32_t x0 = door.x, x1 = door.x + 75;
        if (Behind(hitX, right, x0, x1)) continue;
        const int32_t ahead = Ahead(hitX, right, x0, x1);
        if (ahead > kStopReach) continue;
        if (door.look == DoorLook::kDanger) {
            if (ahead < 0) {
                inside = true;  // in it already: out, the way he goes
            } else {
                hold = true;
                longestHold = std::max(longestHold, kBurstTicks);
            }
        } else if (door.look == DoorLook::kWarning) {
            if (ahead < 0) {
                inside = true;
                continue;
            }
            // A faint warning has a long way to go; the thicker, the less he can count on.
            const int32_t left = door.amount < 0.45f ? 81 : door.amount < 0.6f ? 41 : 0;
            const int32_t pass = (ahead + 75 + 30 + kStep - 1) / kStep + kLook / 2;
            if (pass >= left) {
                hold = true;
                const int32_t most = door.amount < 0.45f ? kLongestFuse : door.amount < 0.6f ? 100 : 60;
                longestHold = std::max(longestHold, most + kBurstTicks);
            }
        }
    }
    // A release point's column: marked now, it is no time to pass; clear now but marked at the
    // last look, its chunk has just landed and the next is a minute of ticks off; clear at both,
    // the mark may come back soon, so only a column close enough to be crossed quickly is passed.
    auto marked = [](const std::vector<MarkSeen>& marks, int32_t x0, int32_t x1) {
        for (const MarkSeen& m : marks) {
            if (m.x0 <= x1 && x0 <= m.x1) return true;
        }
        return false;
    };
    std::vector<ColumnSeen> columns = seen.columns;
    for (const MarkSeen& m : seen.marks) columns.push_back(ColumnSeen{m.x0 + 14, m.x1 - 14});
    for (const ColumnSeen& column : columns) {
        if (Behind(hitX, right, column.x0, column.x1)) continue;
        const int32_t ahead = Ahead(hitX, right, column.x0, column.x1);
        // A marked column drops within 50 ticks: one reached after the next look's walk is still
        // too near.
        if (ahead > kMarkReach) continue;
        if (ahead > kStopReach && !marked(seen.marks, column.x0 - 10, column.x1 + 10)) continue;
        if (ahead < 0) {
            inside = true;
        } else if (marked(seen.marks, column.x0 - 10, column.x1 + 10)) {
            hold = true;
        } else if (!marked(lastMarks_, column.x0 - 10, column.x1 + 10) && ahead > kQuickReach && unmarkedWaits_ < 2) {
            // Seen clear twice running: either its chunk lands soon or it is no column at all;
            // waiting a third look is not worth it.
            hold = true;
            unmarkedHold = true;
        }
    }
    lastMarks_ = seen.marks;
    why = hold ? (unmarkedHold ? "a clear column" : "a door or a mark") : "";
    // Waiting in the fire costs a point a tick and never ends; a blast costs 20, a chunk 10.
    const bool fireOverride = hold && (fireTicks < 2 * kLook || longestHold > fireTicks);
    if (fireOverride) hold = false;
    if (inside) hold = false;

    unmarkedWaits_ = hold && unmarkedHold ? unmarkedWaits_ + 1 : 0;
    if (!hold) why = fireOverride ? "the fire" : "";
    // A walk that made no headway means something in the way; he jumps at his next walk, every
    // other look so that UP is let go in between and the next jump can come.
    if (walked_ && seen.heroSeen) blocked_ = std::abs(seen.heroX - lastX_) < 12;
    if (hold) {
        walked_ = false;
        return keys;
    }
    keys.bits = right ? Keys::kRight : Keys::kLeft;
    lastWay_ = keys.bits;
    if (blocked_ && !jumped_) keys.bits |= Keys::kUp;
    jumped_ = (keys.bits & Keys::kUp) != 0;
    walked_ = seen.heroSeen;
    lastX_ = seen.heroX;
    return keys;
}

}  // namespace screenplayer
