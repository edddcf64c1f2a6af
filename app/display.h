// The one 800 x 600 GL display and the fixed GL state every drawing pass relies on.
#pragma once

// Mode 0 opens the window titled "Velmor"; mode 1 tries full-screen "800x600:16" and falls back
// to the window when that mode cannot be entered, so a GL context always exists afterwards.
void InitDisplay(int mode);

// The reshape callback: viewport to the new size, the window asked back to 800 x 600, and a
// projection of 0..800 x 0..600 with y up. Leaves the matrix mode at GL_PROJECTION.
void ResizeView(int width, int height);

// Swaps without waiting for the retrace where possible, fills polygons, culls back faces,
// turns texturing on and tells the picture readers the largest texture side this GL takes.
void InitGLState();
