// What the player asked of the shell in one step, gathered once at its start from the command
// keys, the gamepad and the window's focus. Mute and full screen are acted on right there,
// in either mode; the rest is for the current mode.
#pragma once

#include "input/tick_input.h"

struct StepCommands {
    unsigned commands = 0;  // bits of input/command_keys.h
    bool keyboardLost = false;  // every key was released; a play-through pauses
    int menuMove = 0;  // gamepad: -1 towards New, +1 towards Exit
    bool menuPress = false;  // gamepad: a face button went down
    TickInput padArrows;  // gamepad: the arrows it holds, beside the keyboard's
    bool padBack = false;  // gamepad: Back is held, which counts as Esc
};

StepCommands TakeStepCommands();
