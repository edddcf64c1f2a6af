// Notices when the window loses the keyboard, so keys released meanwhile do not stay held:
// the pointer leaving the window (where the pointer decides focus, as on a bare X server), the
// X input focus going to another window (a desktop's window switch) or the page losing focus.
#pragma once

// The entry callback: the pointer left (GLUT_LEFT) or entered the window.
void OnEntry(int state);
// Has the window system call back when the keyboard goes.
void StartWatchingFocus();
// Once per step: asks the window system whether the keyboard focus is elsewhere.
void WatchFocus();
// True once after the keyboard went away; every key entry has been released by then.
bool TakeKeyboardLost();
