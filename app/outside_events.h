// What happens to the game from outside while it runs: a stop signal, its window destroyed.
#pragma once

// Watches the current window and, with recording, catches the stop signals; a GLUT timer then
// looks for both between the loop's calls. After the display is created.
void WatchOutsideEvents(bool recording);
