// The game's own TGA reader.
#pragma once
#include "gfx/image.h"

// Rows come out in file order (bottom first for the usual origin), channels R, G, B(, A).
// Null when the file cannot be opened (one line on stderr) or holds no picture we can use.
Image* LoadTGA(const char* path);
