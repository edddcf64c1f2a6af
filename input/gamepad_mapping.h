// A gamepad's sticks, hat and buttons turned into what the keyboard would give: the arrows
// (left stick or d-pad; the first face button is Up, the jump), Esc held while Back is, a pause
// on Start, and in the menu a move between New and Exit and a press.
#pragma once

#include "input/tick_input.h"

constexpr int kGamepadButtons = 16;

// Button numbers as SDL 1.2 reports the common pads on Linux.
constexpr int kPadFaceFirst = 0, kPadFaceLast = 3, kPadBack = 6, kPadStart = 7;

struct GamepadState {
    int stickX = 0, stickY = 0;  // left stick, -32768..32767, y grows downwards
    int hatX = 0, hatY = 0;  // d-pad, -1, 0 or 1 each, y -1 up
    bool buttons[kGamepadButtons] = {};
};

struct GamepadStep {
    TickInput arrows;  // held now; the keyboard's arrows count beside them
    bool back = false;  // Back is held, which counts as Esc
    bool pause = false;  // Start went down
    int menuMove = 0;  // -1 towards New (up or left), +1 towards Exit (down or right)
    bool menuPress = false;  // a face button went down
};

class GamepadMapping {
public:
    // Compares the state with the previous step's for the presses; the arrows and Back are as
    // they are held.
    GamepadStep step(const GamepadState& state);

private:
    int lastMove_ = 0;
    bool lastFace_ = false;
    bool lastStart_ = false;
};
