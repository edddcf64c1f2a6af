// X delivers keys to the focus window, or to the window under the pointer when the focus is
// PointerRoot or an ancestor of it; only a focus elsewhere, or none, takes the keyboard away
// without the pointer leaving.
#include "app/focus_watch.h"

#include <GL/glut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include "input/input_state.h"
#include "platform/clock.h"

namespace {
bool lost = false;
bool focusElsewhere = false;
uint32_t lastLook = 0;

void KeyboardGone() {
    ReleaseAllKeys();
    lost = true;
}

// Whether `focus` is the window or one of its ancestors.
bool HoldsWindow(Display* display, Window focus, Window window) {
    for (Window w = window; w != 0;) {
        if (w == focus) return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (w == root) return false;
        w = parent;
    }
    return false;
}
}  // namespace

void OnEntry(int state) {
    if (state == GLUT_LEFT) KeyboardGone();
}

void WatchFocus() {
    const uint32_t now = MillisecondClock();
    if (now - lastLook < 50) return;
    lastLook = now;
    Display* display = glXGetCurrentDisplay();
    const Window window = static_cast<Window>(glXGetCurrentDrawable());
    if (!display || window == 0) return;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const bool elsewhere =
        focus == None || (focus != static_cast<Window>(PointerRoot) && !HoldsWindow(display, focus, window));
    if (elsewhere && !focusElsewhere) KeyboardGone();
    focusElsewhere = elsewhere;
}

bool TakeKeyboardLost() {
    const bool was = lost;
    lost = false;
    return was;
}
