// BMP pictures through the platform reader.
#pragma once
#include "gfx/image.h"

// Three components, bottom row first. Null when the file cannot be opened (one line on stderr)
// or the platform reader rejects it.
Image* LoadBMP(const char* path);
