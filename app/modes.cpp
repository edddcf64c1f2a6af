// A switch always destroys the old mode before creating the new one, so every mode starts fresh.
#include "app/modes.h"

#include <cstdlib>

#include "app/demo_session.h"
#include "app/play_pause.h"
#include "app/step_commands.h"
#include "input/input_state.h"
#include "play/play_options.h"
#include "play/play_state.h"
#include "menu/main_menu.h"

bool menuActive = true;
bool playActive = false;
MainMenu* currentMenu = nullptr;
PlayState* currentPlay = nullptr;

namespace {
constexpr int kEsc = 27;
}  // namespace

void OnDisplay() {
    if (menuActive) currentMenu->draw();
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
    if (menuActive) {
        currentMenu->update();
        currentMenu->takeCommands(step.commands);
        currentMenu->navigate(step.menuMove, step.menuPress);
    }
    if (playActive && !StepPause(currentPlay, step)) {
        if (!demoSession) {
            currentPlay->update();
        } else if (demoSession->beforeTick(*currentPlay)) {
            currentPlay->update();
            demoSession->afterTick(*currentPlay);
        }
    }

    // A play-through created here gets its first tick in the next call.
    if (menuActive && currentMenu->wantsNewGame()) StartPlay();
    // Esc still held from the call that started the play-through sends the player straight back.
    if (playActive && IsKeyDown(kEsc)) {
        if (demoSession) demoSession->playLeft(*currentPlay);
        menuActive = true;
        playActive = false;
        delete currentPlay;
        currentPlay = nullptr;
        EndPause();
        currentMenu = new MainMenu();
        currentMenu->assistSwitch.setOn(playOptions.assist);
    }
    // A fresh menu starts with its requests clear, so it never exits here.
    if (menuActive && currentMenu->wantsExit()) {
        menuActive = false;
        delete currentMenu;
        currentMenu = nullptr;
        std::exit(0);  // runs the at-exit handlers, SDL_Quit among them
    }
}
