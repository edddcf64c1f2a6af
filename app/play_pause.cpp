// The PlayState only draws the banner; whether it ticks is the shell's business.
#include "app/play_pause.h"

#include <GL/glut.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "app/step_commands.h"
#include "input/command_keys.h"

#include "play/play_state.h"

namespace {
bool paused = false;

bool AudioOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
}  // namespace

bool PlayPaused() { return paused; }

void PausePlay(PlayState* play) {
    if (paused) return;
    paused = true;
    play->paused = true;
    if (AudioOpen()) Mix_Pause(-1);
    glutPostRedisplay();
}

void ResumePlay(PlayState* play) {
    if (!paused) return;
    paused = false;
    play->paused = false;
    if (AudioOpen()) Mix_Resume(-1);
}

void EndPause() {
    if (!paused) return;
    paused = false;
    if (AudioOpen()) Mix_Resume(-1);
}

bool StepPause(PlayState* play, const StepCommands& step) {
    if (step.keyboardLost) {
        PausePlay(play);
    } else if (step.commands & kCommandPause) {
        if (paused) {
            ResumePlay(play);
        } else {
            PausePlay(play);
        }
    }
    // Nothing moves while paused; the idle callback need not spin at full speed.
    if (paused) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return paused;
}
