// What the command line changes about every play-through; the defaults are the plain game.
#pragma once
#include <cstdint>

struct PlayOptions {
    bool seedGiven = false;  // false: each play-through seeds rand() from the millisecond clock
    uint32_t seed = 0;
    bool assist = false;  // armed doors warn before they burst
};

// Set once by the shell before the first play-through.
extern PlayOptions playOptions;
