// What the command line changes about every play-through; the defaults are the plain game.
#pragma once
#include <cstdint>

class PlayState;

struct PlayOptions {
    bool seedGiven = false;  // false: each play-through seeds rand() from the millisecond clock
    uint32_t seed = 0;
    bool assist = false;  // armed doors warn before they burst
    bool unpaced = false;  // ticks follow each other at once, without the 10 ms wait (timing runs)
    bool loopPaced = false;  // the main loop spaces the ticks itself: no tick waits for its time
    // Called with each finished frame before it is shown, while the back buffer still holds it.
    void (*frameDrawn)(const PlayState& play) = nullptr;
};

// Set once by the shell before the first play-through.
extern PlayOptions playOptions;
