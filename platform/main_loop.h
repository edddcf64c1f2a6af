// The program's loop, which differs by platform: GLUT's idle loop on the desktop, the browser's
// timers and frames on the web.
#pragma once

// Runs `step` for ever: back to back on the desktop (a play-through waits out its own 10 ms), on
// the web every 10 ms of the clock, whole ticks caught up, the frames drawn when the browser asks.
// With flatOut the steps follow each other at once and each is drawn by `draw` (a timing run).
// Does not return on the desktop; on the web it returns to the browser, which calls back.
void RunMainLoop(void (*step)(), void (*draw)(), bool flatOut);

// Whether the loop itself spaces the steps 10 ms apart, so a tick must not wait for its time.
bool LoopPacesTicks();
// Whether every step is followed by its frame before the next one starts.
bool LoopDrawsEveryStep();
// Ends the program with `status`, the at-exit handlers run, as exit() does on the desktop; on
// the web also while timers are pending, which would otherwise keep the page's program alive.
[[noreturn]] void EndProgram(int status);
// Called by a step that has nothing to do (a pause): gives the processor back for a while
// where the loop would otherwise spin.
void RestIdleStep();
