// The first gamepad that SDL 1.2's joystick API finds at start-up, read once per step.
#pragma once

struct StepCommands;

// Opens the first joystick if there is one; without one every later call does nothing.
void OpenGamepad();
// Reads the pad into the step: its arrows and Back as held, its presses as commands.
void PollGamepad(StepCommands* step);
