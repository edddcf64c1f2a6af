// GLUT's idle loop: one step per idle call, the display callback in between.
#include "platform/main_loop.h"

#include <GL/glut.h>

#include <chrono>
#include <cstdlib>
#include <thread>

void RunMainLoop(void (*step)(), void (*)(), bool) {
    glutIdleFunc(step);
    glutMainLoop();
}

bool LoopPacesTicks() { return false; }
bool LoopDrawsEveryStep() { return true; }

void EndProgram(int status) { std::exit(status); }

void RestIdleStep() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
