// freeglut grows the window to the screen where no window manager offers full screen, and
// gives it back its old size on the way out.
#include "app/full_screen.h"

#include <GL/freeglut.h>

#include "input/input_state.h"
#include "input/letterbox.h"
#include "input/view_size.h"

namespace {
bool fullScreen = false;
int windowWidth = kViewWidth, windowHeight = kViewHeight;

void MapPointer(int* x, int* y) {
    if (fullScreen) WindowToView(FitLetterbox(windowWidth, windowHeight), windowHeight, x, y);
}
}  // namespace

bool InFullScreen() { return fullScreen; }

void ToggleFullScreen() {
    if (glutGameModeGet(GLUT_GAME_MODE_ACTIVE)) return;
    fullScreen = !fullScreen;
    glutFullScreenToggle();
    glutPostRedisplay();
}

void NoteWindowSize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
}

void OnMouseButtonInView(int button, int state, int x, int y) {
    MapPointer(&x, &y);
    OnMouseButton(button, state, x, y);
}

void OnPassiveMotionInView(int x, int y) {
    MapPointer(&x, &y);
    OnPassiveMotion(x, y);
}
