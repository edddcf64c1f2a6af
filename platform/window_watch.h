// Notices the game's window being destroyed by another program, which GLUT lets pass.
#pragma once

// Starts watching the window of the current GL context, on an X connection of its own; an X
// error on that window no longer ends the program but counts as its end. Without a window or a
// display, nothing is watched.
void WatchWindow();

// True once the watched window has been destroyed. Reads only what has arrived; never waits.
bool WindowDestroyed();
