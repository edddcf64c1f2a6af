// The PlayState only draws the banner; whether it ticks is the shell's business.
#include "app/play_pause.h"

#include <GL/glut.h>
#include <SDL_mixer.h>

#include "app/step_commands.h"
#include "input/command_keys.h"
#include "platform/main_loop.h"
#include "platform/sound_device.h"
#include "play/play_state.h"

void PausePlay(PlayState* play) {
    if (play->paused) return;
    play->paused = true;
    if (AudioDeviceOpen()) Mix_Pause(-1);
    glutPostRedisplay();
}

void ResumePlay(PlayState* play) {
    if (!play->paused) return;
    play->paused = false;
    if (AudioDeviceOpen()) Mix_Resume(-1);
}

void EndPause(PlayState* play) { ResumePlay(play); }

bool StepPause(PlayState* play, const StepCommands& step) {
    if (play->world.ended()) return play->paused;
    if (step.keyboardLost) {
        PausePlay(play);
    } else if (step.commands & kCommandPause) {
        if (play->paused) {
            ResumePlay(play);
        } else {
            PausePlay(play);
        }
    }
    // Nothing moves while paused; the idle callback need not spin at full speed.
    if (play->paused) RestIdleStep();
    return play->paused;
}
