// Shared helpers for the GL tests: one 800 x 600 GLUT window on Xvfb, pixels read back.
#pragma once
#include <GL/glut.h>

#include <array>

namespace gltest {

// The fixed GL state the game relies on: ortho 0..800 x 0..600 with y up, back faces culled,
// texturing on, modelview identity, blending off.
void ResetState();

// The colour at window pixel (x, y), y up, from the back buffer; 0..255 per channel.
std::array<int, 3> ReadPixel(int x, int y);

// The colour that the window shows at (x, y), y up, after a pass that swapped the buffers.
std::array<int, 3> ReadScreenPixel(int x, int y);

// A w x h RGBA texture from packed rows (row 0 uploaded first); returns its name.
unsigned int MakeTexture(int w, int h, const unsigned char* rgba);

}  // namespace gltest
