// Taken every step whatever the mode, so a press made in one mode never waits to act in the next.
#include "app/step_commands.h"

#include "app/focus_watch.h"
#include "app/full_screen.h"
#include "app/gamepad.h"
#include "app/sound_switch.h"
#include "input/command_keys.h"

StepCommands TakeStepCommands() {
    StepCommands step;
    WatchFocus();
    step.keyboardLost = TakeKeyboardLost();
    step.commands = commandKeys.take();
    PollGamepad(&step);
    if (step.commands & kCommandMute) ToggleMute();
    if (step.commands & kCommandFullScreen) ToggleFullScreen();
    return step;
}
