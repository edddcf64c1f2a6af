// The window system says when the keyboard goes: the pointer leaving the window, the page losing
// focus, or the focus moving to another window.
#include "app/focus_watch.h"

#include <GL/glut.h>

#include "input/input_state.h"
#include "platform/window_system.h"

namespace {
bool lost = false;
bool focusElsewhere = false;

void KeyboardGone() {
    ReleaseAllKeys();
    lost = true;
}
}  // namespace

void OnEntry(int state) {
    if (state == GLUT_LEFT) KeyboardGone();
}

void StartWatchingFocus() { WatchKeyboardLoss(KeyboardGone); }

void WatchFocus() {
    const bool elsewhere = KeyboardFocusElsewhere();
    if (elsewhere && !focusElsewhere) KeyboardGone();
    focusElsewhere = elsewhere;
}

bool TakeKeyboardLost() {
    const bool was = lost;
    lost = false;
    return was;
}
