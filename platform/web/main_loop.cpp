// The browser's loop: a timer wakes for each 10 ms of the clock and runs the steps that are due,
// whole ticks caught up; GLUT draws in the browser's frames. The main thread sleeps in between.
#include "platform/main_loop.h"

#include <GL/glut.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

namespace {
constexpr double kStepMilliseconds = 10.0;
// Behind by more than this (a hidden tab, a long load), the loop starts counting afresh rather
// than running the missed steps in a burst.
constexpr int kMostStepsAtOnce = 25;
// A timing run hands the thread back to the browser this often, so the page stays alive.
constexpr double kFlatOutSliceMilliseconds = 50.0;

void (*stepFunction)() = nullptr;
void (*drawFunction)() = nullptr;
double nextStepAt = 0;
int stepsDone = 0;

void Wake(void*);

void Sleep() {
    const double wait = std::max(0.0, nextStepAt - emscripten_get_now());
    emscripten_set_timeout(Wake, wait, nullptr);
}

void Wake(void*) {
    const double now = emscripten_get_now();
    // The clock starts at the first wake, once the page has taken its first frame.
    if (nextStepAt < 0) nextStepAt = now;
    int steps = 0;
    while (now >= nextStepAt && steps < kMostStepsAtOnce) {
        stepFunction();
        nextStepAt += kStepMilliseconds;
        ++steps;
    }
    if (now >= nextStepAt) nextStepAt = now + kStepMilliseconds;
    // The page's tests hold a key for a number of steps, not of seconds: a loaded machine can keep
    // the thread from its timer for longer than a key is held.
    if (steps > 0) {
        stepsDone += steps;
        EM_ASM({ Module.velmorSteps = $0; }, stepsDone);
    }
    Sleep();
}

void FlatOut(void*) {
    const double until = emscripten_get_now() + kFlatOutSliceMilliseconds;
    do {
        stepFunction();
        drawFunction();
    } while (emscripten_get_now() < until);
    emscripten_set_timeout(FlatOut, 0, nullptr);
}
}  // namespace

void RunMainLoop(void (*step)(), void (*draw)(), bool flatOut) {
    stepFunction = step;
    drawFunction = draw;
    nextStepAt = -1;
    emscripten_set_timeout(flatOut ? FlatOut : Wake, 0, nullptr);
    // Sizes the canvas, asks for the first frame and hands the thread back to the browser.
    glutMainLoop();
}

bool LoopPacesTicks() { return true; }
bool LoopDrawsEveryStep() { return false; }

void EndProgram(int status) {
    emscripten_force_exit(status);
    __builtin_unreachable();
}

void RestIdleStep() {}
