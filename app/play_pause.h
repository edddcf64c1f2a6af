// P's pause: no tick runs, the channels hold where they are, and "PAUSED" shows over the frame.
// The one flag is the play-through's own, PlayState::paused, so it goes with the play-through.
#pragma once

class PlayState;
struct StepCommands;

void PausePlay(PlayState* play);
void ResumePlay(PlayState* play);
// The play-through is about to go: the channels are free again. Called before it is deleted.
void EndPause(PlayState* play);

// One step of the pause: P toggles it, a lost keyboard pauses; once the play-through has ended
// neither does anything, since no tick could change the end screen. True while paused: the
// play-through must not tick.
bool StepPause(PlayState* play, const StepCommands& step);
