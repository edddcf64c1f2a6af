// The first gamepad that SDL 1.2's joystick API finds at start-up, read once per step.
#pragma once

struct StepCommands;

// Opens the first joystick if there is one; without one every later call does nothing.
void OpenGamepad();
// Reads the pad and writes its changes into the key table and the step's commands.
void PollGamepad(StepCommands* step);
