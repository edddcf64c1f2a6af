// The game's own TGA reader.
#pragma once
#include "gfx/image.h"

#include <cstddef>

// Widest and tallest picture the reader accepts: no texture is larger on any GL we run on,
// and the bound keeps a lying header from asking for gigabytes.
constexpr int kTgaMaxSide = 16384;

// Rows come out in file order (bottom first for the usual origin), channels R, G, B(, A).
// Null when the file cannot be opened (one line on stderr) or holds no picture we can use.
Image* LoadTGA(const char* path);

// Decodes a whole TGA file held in memory; what LoadTGA does once the bytes are read.
// A file shorter than its header declares reads as if padded with zero bytes: the picture keeps
// its declared size and the missing pixels are 0. Null for a width or height of 0 or above
// kTgaMaxSide, for depths other than 24 and 32 (and 16 when uncompressed), and for run-length
// depths other than 24 and 32. Run-length packets that reach past the last pixel are cut off.
// A colour map in front of the pixels is skipped.
Image* DecodeTGA(const unsigned char* data, size_t size);
