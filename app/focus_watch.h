// Notices when the window loses the keyboard, so keys released meanwhile do not stay held:
// the pointer leaving the window (where the pointer decides focus, as on a bare X server) or
// the X input focus going to another window (a desktop's window switch).
#pragma once

// The entry callback: the pointer left (GLUT_LEFT) or entered the window.
void OnEntry(int state);
// Once per step: asks X where the keyboard focus is, at most every 50 ms.
void WatchFocus();
// True once after the keyboard went away; every key entry has been released by then.
bool TakeKeyboardLost();
