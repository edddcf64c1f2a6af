// P's pause: no tick runs, the channels hold where they are, and "PAUSED" shows over the frame.
#pragma once

class PlayState;

bool PlayPaused();
void PausePlay(PlayState* play);
void ResumePlay(PlayState* play);
// The play-through is going away: its pause goes with it, and the channels are free again.
void EndPause();

struct StepCommands;
// One step of the pause: P toggles it, a lost keyboard pauses. True while paused: the
// play-through must not tick.
bool StepPause(PlayState* play, const StepCommands& step);
