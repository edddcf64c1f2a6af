// BMP pictures through the platform reader.
#pragma once
#include "gfx/image.h"

// Three components, bottom row first. Null when the path names no regular file that opens (one
// line on stderr) or the platform reader rejects it (its header checks included; no line).
Image* LoadBMP(const char* path);
