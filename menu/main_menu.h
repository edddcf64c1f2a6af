// The title screen: a background picture and the New and Exit buttons, lit under the mouse.
// It only records clicks; the shell asks for them after each update and acts on them.
#pragma once

#include <cstdint>

#include "input/fresh_click_guard.h"
#include "menu/assist_switch.h"

class MenuButton;

class MainMenu {
public:
    MainMenu();  // shows the arrow pointer, creates the buttons, loads the pictures, builds the quads
    ~MainMenu();  // releases all of it

    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    void update();  // one menu step: hit-tests both buttons, records clicks, asks for a redisplay
    void draw();  // one whole frame, swapped

    // The keys of one step: Enter asks for a new game, Q for the exit, A turns the assist switch.
    void takeCommands(unsigned commands);
    // The gamepad's step: move -1 selects New, +1 Exit; a press clicks the selected button, or
    // selects New when none is. The selected button glows as a hovered one does.
    void navigate(int move, bool press);

    bool wantsNewGame() const { return newGameRequested; }
    bool wantsExit() const { return exitRequested; }

    void loadTextures();
    void buildQuads();
    // Draws the button picture bound by the caller at the button's place, glowing when hovered.
    void drawButton(const MenuButton* button);
    // One list over (x1, y1)-(x2, y2) with the picture's first row at the top (JPEG rows).
    static unsigned int buildQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    MenuButton* newButton;
    MenuButton* exitButton;
    bool exitRequested;
    bool newGameRequested;
    unsigned int newTexture;  // 0 while its picture failed to load
    unsigned int exitTexture;
    unsigned int glowTexture;
    unsigned int backgroundTexture;
    unsigned int buttonQuad;  // 256 x 64, for both buttons and the glow
    unsigned int backgroundQuad;  // 600 x 600
    AssistSwitch assistSwitch;  // off unless the shell or the A key turns it on
    // A left-button flag left over from before this menu (the click on New that started the
    // play-through Esc just ended) clicks nothing until it clears or a new button event comes.
    FreshClickGuard clickGuard;
    const MenuButton* selected = nullptr;  // none until the gamepad moves
};
