// The floor under the feet picks the direction; a grounded hero who did not move since the last
// call is stuck, and UP goes down for one tick at a time so that every tap is a new jump.
#include "tests/support/scripted_player.h"

namespace testworld {

namespace {
constexpr int32_t kTopFloorLine = 1775;
constexpr int32_t kFloorSpacing = 250;
}  // namespace

TickInput ScriptedPlayer::press(const Hero& hero) {
    const Rect body = hero.body;
    // The floor line under the feet: 0 is the top floor, 7 the ground floor.
    const int32_t floor = body.y > kTopFloorLine ? 0 : (kTopFloorLine - body.y) / kFloorSpacing + 1;
    const bool right = floor % 2 == 0 && floor < 7;
    TickInput keys;
    keys.right = right;
    keys.left = !right;
    const bool stuck = hero.grounded && moved_ && body.x == lastX_;
    keys.up = stuck && !upHeld_;
    upHeld_ = keys.up;
    lastX_ = body.x;
    moved_ = true;
    return keys;
}

}  // namespace testworld
