// A switch creates the new mode and destroys the old one, so every mode starts fresh.
#include "app/modes.h"

#include <cstdlib>

#include "app/demo_session.h"
#include "app/play_pause.h"
#include "app/step_commands.h"
#include "game/hero.h"
#include "input/command_keys.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "input/tick_input.h"
#include "platform/kept_heap.h"
#include "platform/main_loop.h"
#include "play/play_options.h"
#include "play/play_state.h"
#include "menu/main_menu.h"

bool menuActive = true;
bool playActive = false;
MainMenu* currentMenu = nullptr;
PlayState* currentPlay = nullptr;

namespace {

// The pictures of a play-through and their copies in the driver go into pages already touched:
// fresh ones cost New a page fault each. Done once the menu shows, not to delay it; the threads
// that live as long as the game have their heaps by then, so the heaps the touching threads
// leave behind go to those that decode the play pictures.
void KeepHeapsForPlay() {
    static bool kept = false;
    if (kept) return;
    kept = true;
    KeepHeapPages(kPlayTextureBytes);
    KeepThreadHeapPages(PlayPictureThreads(), kPlayDecoderHeapBytes);
}

// The one place a tick's keys are gathered: the keyboard's arrows and the gamepad's together,
// unless a playing demo replaces them. False while a played demo waits for its last frame.
bool TakeTickInput(const StepCommands& step, TickInput* input) {
    *input = ArrowKeysHeld() | step.padArrows;
    return !demoSession || demoSession->beforeTick(*currentPlay, input);
}


// Ends the play-through: the demo session hears of it first, and its pause ends with it.
void EndCurrentPlay() {
    if (demoSession) demoSession->playLeft(*currentPlay);
    EndPause(currentPlay);
    delete currentPlay;
    currentPlay = nullptr;
}
}  // namespace

void OnDisplay() {
    if (menuActive) {
        currentMenu->draw();
        KeepHeapsForPlay();
    }
    if (playActive) currentPlay->draw();
}

void StartPlay() {
    menuActive = false;
    playActive = true;
    playOptions.assist = currentMenu->assistSwitch.isOn();
    // The menu goes once the play-through has loaded: deleting its textures first would wait
    // for the renderer to finish the menu's last frame, which it now draws during the load.
    MainMenu* menu = currentMenu;
    currentMenu = nullptr;
    currentPlay = new PlayState();
    delete menu;
    if (demoSession) demoSession->playStarted(*currentPlay);
}

void OnIdle() {
    const StepCommands step = TakeStepCommands();
    // A press read in this step belongs to the mode it was made in.
    const bool wasPlaying = playActive;
    if (menuActive) {
        currentMenu->update();
        currentMenu->takeCommands(step.commands);
        currentMenu->navigate(step.menuMove, step.menuPress);
    }
    TickInput input;
    if (playActive && !StepPause(currentPlay, step) && TakeTickInput(step, &input)) {
        currentPlay->update(input);
        if (demoSession) demoSession->afterTick(*currentPlay);
    }

    // A play-through created here gets its first tick in the next call.
    if (menuActive && currentMenu->wantsNewGame()) StartPlay();
    // Esc still held from the call that started the play-through sends the player straight back;
    // a tap that began and ended since the last step counts as well.
    const bool leave = IsKeyDown(kKeyEsc) || step.padBack || (wasPlaying && (step.commands & kCommandLeave));
    if (playActive && leave) {
        EndCurrentPlay();
        menuActive = true;
        playActive = false;
        currentMenu = new MainMenu();
        currentMenu->assistSwitch.setOn(playOptions.assist);
    }
    // Enter on an end screen plays again at once, with the same options.
    if (playActive && wasPlaying && (step.commands & kCommandStart) && currentPlay->world.ended()) {
        EndCurrentPlay();
        currentPlay = new PlayState();
        if (demoSession) demoSession->playStarted(*currentPlay);
    }
    // A fresh menu starts with its requests clear, so it never exits here.
    if (menuActive && currentMenu->wantsExit()) {
        menuActive = false;
        delete currentMenu;
        currentMenu = nullptr;
        EndProgram(0);  // runs the at-exit handlers, SDL_Quit among them
    }
}
