// Shared helpers for the GL tests: one 800 x 600 GLUT window on Xvfb, pixels read back.
#pragma once
#include <GL/glut.h>

#include <array>
#include <string>
#include <vector>

namespace gltest {

// A colour as read back: red, green, blue, 0..255 each.
using Rgb = std::array<int, 3>;

// A window pixel (y up) and the colour it must show.
struct Probe {
    int x, y;
    Rgb colour;
};

// The fixed GL state the game relies on: ortho 0..800 x 0..600 with y up, back faces culled,
// texturing on, modelview identity, blending off.
void ResetState();

// The colour at window pixel (x, y), y up, from the back buffer; 0..255 per channel.
Rgb ReadPixel(int x, int y);

// The colour that the window shows at (x, y), y up, after a pass that swapped the buffers.
Rgb ReadScreenPixel(int x, int y);

// The w x h rectangle of the back buffer at (x, y), y up: RGB, the bottom row first.
std::vector<unsigned char> ReadRegion(int x, int y, int w, int h);

// How many pixels of two RGB readings of the same size differ by more than a rounding step in
// some channel.
int ChangedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

// With the environment variable `folderVariable` naming a folder, what the window shows now is
// left there as <name>.png (ImageMagick's import), a way to look at what a test saw.
void SaveScreenshot(const char* folderVariable, const std::string& name);

// Every probe's pixel, as read, within tolerance of its colour in each channel.
void ExpectProbes(const std::vector<Probe>& probes, int tolerance, Rgb (*read)(int, int) = ReadPixel);

// A w x h RGBA texture from packed rows (row 0 uploaded first); returns its name.
unsigned int MakeTexture(int w, int h, const unsigned char* rgba);

// An 8 x 8 texture of one opaque colour, for seeing exactly where a quad lands.
unsigned int SolidTexture(Rgb colour);

}  // namespace gltest
