// Half the stick's travel counts as a direction, so a resting stick's drift moves nothing.
#include "input/gamepad_mapping.h"

namespace {
// Merges stick, hat and buttons into directions held now, then compares the menu move, face
// buttons and Start with the values kept from the previous call, so that a held control fires
// once.
constexpr int kDeadZone = 16384;
}  // namespace

GamepadStep GamepadMapping::step(const GamepadState& state) {
    const bool left = state.stickX <= -kDeadZone || state.hatX < 0;
    const bool right = state.stickX >= kDeadZone || state.hatX > 0;
    const bool upward = state.stickY <= -kDeadZone || state.hatY < 0;
    const bool down = state.stickY >= kDeadZone || state.hatY > 0;
    bool face = false;
    for (int b = kPadFaceFirst; b <= kPadFaceLast; ++b) face = face || state.buttons[b];

    GamepadStep out;
    out.arrows.left = left;
    out.arrows.up = upward || state.buttons[kPadFaceFirst];
    out.arrows.right = right;
    out.arrows.down = down;
    out.back = state.buttons[kPadBack];

    // Up or left against down or right cancels out: up with left gives -1, up with right gives 0.
    const int move = (upward || left) && !(down || right) ? -1 : (down || right) && !(upward || left) ? 1 : 0;
    // A held direction must return to 0 or reverse before it moves the selection again.
    if (move != 0 && move != lastMove_) out.menuMove = move;
    lastMove_ = move;
    out.menuPress = face && !lastFace_;
    lastFace_ = face;
    out.pause = state.buttons[kPadStart] && !lastStart_;
    lastStart_ = state.buttons[kPadStart];
    return out;
}
