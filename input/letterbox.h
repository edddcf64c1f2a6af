// Where the 800 x 600 picture sits in a window of another size: scaled to fit, proportions
// kept, centred between black bars; and a window point mapped back to the 800 x 600 view.
#pragma once

struct Letterbox {
    int x, y;  // lower-left corner in window pixels, y up (as glViewport takes it)
    int width, height;  // the picture's size on screen
};

Letterbox FitLetterbox(int windowWidth, int windowHeight);

// (x, y) in window pixels with y from the top, as GLUT reports the pointer, becomes the point
// of an 800 x 600 window with y from the top: what the menu's hit test expects.
void WindowToView(const Letterbox& box, int windowHeight, int* x, int* y);
