// Where the GL window itself grows to the screen, the picture is letterboxed in it and the
// pointer mapped back; where the page scales the picture, the browser maps the pointer.
#include "app/full_screen.h"

#include <GL/glut.h>

#include "input/input_state.h"
#include "input/letterbox.h"
#include "input/view_size.h"
#include "platform/window_system.h"

namespace {
bool fullScreen = false;
int windowWidth = kViewWidth, windowHeight = kViewHeight;

void MapPointer(int* x, int* y) {
    if (fullScreen) WindowToView(FitLetterbox(windowWidth, windowHeight), windowHeight, x, y);
}
}  // namespace

bool InFullScreen() { return fullScreen; }

void ToggleFullScreen() {
    if (InGameMode()) return;
    if (ToggleWindowFullScreen()) fullScreen = !fullScreen;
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
