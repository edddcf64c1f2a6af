// The two modes of the program, the title menu and a play-through, and the callbacks that step,
// switch and draw whichever is current. Exactly one flag is set while the loop runs, and only
// the object of the set flag exists.
#pragma once

class MainMenu;
class PlayState;

extern bool menuActive;
extern bool playActive;
extern MainMenu* currentMenu;  // owned; live while menuActive
extern PlayState* currentPlay;  // owned; live while playActive

// The display callback: draws the current mode, which clears, draws and swaps by itself.
void OnDisplay();

// Replaces the menu with a new play-through at once (a demo that plays from the start).
void StartPlay();

// The idle callback: advances the current mode by one step, then acts on its requests.
// Exit deletes the menu and ends the process with status 0.
void OnIdle();
