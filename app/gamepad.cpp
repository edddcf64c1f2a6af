// SDL 1.2 sees the pads present when its joystick subsystem starts; one plugged in later waits
// for the next start of the game.
#include "app/gamepad.h"

#include <SDL.h>

#include <algorithm>

#include "app/step_commands.h"
#include "input/command_keys.h"
#include "input/gamepad_mapping.h"

namespace {
SDL_Joystick* pad = nullptr;
GamepadMapping mapping;
}  // namespace

void OpenGamepad() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    if (SDL_NumJoysticks() > 0) pad = SDL_JoystickOpen(0);
}

void PollGamepad(StepCommands* step) {
    if (!pad) return;
    // The getters below only read stored state, which this call refreshes from the device.
    SDL_JoystickUpdate();
    GamepadState state;
    // With fewer than two axes both stick values keep GamepadState's defaults.
    if (SDL_JoystickNumAxes(pad) >= 2) {
        state.stickX = SDL_JoystickGetAxis(pad, 0);
        state.stickY = SDL_JoystickGetAxis(pad, 1);
    }
    if (SDL_JoystickNumHats(pad) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(pad, 0);
        // Hat bits combine on a diagonal: SDL_HAT_RIGHT with SDL_HAT_DOWN gives hatX 1 and hatY 1.
        state.hatX = (hat & SDL_HAT_RIGHT) ? 1 : (hat & SDL_HAT_LEFT) ? -1 : 0;
        state.hatY = (hat & SDL_HAT_DOWN) ? 1 : (hat & SDL_HAT_UP) ? -1 : 0;
    }
    // Buttons from kGamepadButtons upwards are ignored, which bounds the index into state.buttons.
    const int buttons = std::min(SDL_JoystickNumButtons(pad), kGamepadButtons);
    for (int b = 0; b < buttons; ++b) state.buttons[b] = SDL_JoystickGetButton(pad, b) != 0;

    const GamepadStep out = mapping.step(state);
    step->padArrows = out.arrows;
    step->padBack = out.back;
    // Added with OR because TakeStepCommands has already put the keyboard's commands here;
    // assigning would drop them.
    if (out.pause) step->commands |= kCommandPause;
    step->menuMove = out.menuMove;
    step->menuPress = out.menuPress;
}
