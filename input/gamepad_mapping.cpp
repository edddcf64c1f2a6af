// Half the stick's travel counts as a direction, so a resting stick's drift moves nothing.
#include "input/gamepad_mapping.h"

namespace {
constexpr int kDeadZone = 16384;
constexpr int kEntryCodes[] = {100, 101, 102, 103, 27};  // GLUT's arrow codes, Esc
}  // namespace

GamepadStep GamepadMapping::step(const GamepadState& state) {
    const bool left = state.stickX <= -kDeadZone || state.hatX < 0;
    const bool right = state.stickX >= kDeadZone || state.hatX > 0;
    const bool upward = state.stickY <= -kDeadZone || state.hatY < 0;
    const bool down = state.stickY >= kDeadZone || state.hatY > 0;
    bool face = false;
    for (int b = kPadFaceFirst; b <= kPadFaceLast; ++b) face = face || state.buttons[b];

    const bool want[kEntries] = {left, upward || state.buttons[kPadFaceFirst], right, down, state.buttons[kPadBack]};
    GamepadStep out;
    for (int i = 0; i < kEntries; ++i) {
        if (want[i] && !held_[i]) out.press.push_back(kEntryCodes[i]);
        if (!want[i] && held_[i]) out.release.push_back(kEntryCodes[i]);
        held_[i] = want[i];
    }

    const int move = (upward || left) && !(down || right) ? -1 : (down || right) && !(upward || left) ? 1 : 0;
    if (move != 0 && move != lastMove_) out.menuMove = move;
    lastMove_ = move;
    out.menuPress = face && !lastFace_;
    lastFace_ = face;
    out.pause = state.buttons[kPadStart] && !lastStart_;
    lastStart_ = state.buttons[kPadStart];
    return out;
}
