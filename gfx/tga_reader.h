// The game's own TGA reader.
#pragma once
#include "gfx/image.h"

#include <cstddef>

// Rows come out in file order (bottom first for the usual origin), channels R, G, B(, A).
// Null, with one line on stderr, when the path names no regular file that opens, when the header
// declares a picture the file cannot hold (see DecodeTGA) or when memory runs out.
// Null and silent for a header with no picture we can use (a depth we do not read, a side of 0).
Image* LoadTGA(const char* path);

// Decodes a whole TGA file held in memory; what LoadTGA does once the bytes are read.
// Null for a width or height of 0 or above LargestPictureSide(), for depths other than 24 and 32
// (and 16 when uncompressed), and for run-length depths other than 24 and 32. Before anything is
// allocated the declared size is held against the bytes: uncompressed pixels must all be there,
// and run-length data must have at least one 1 + pixel-size packet per 128 pixels. Run-length
// data that ends early leaves the rest of the picture 0, and packets that reach past the last
// pixel are cut off. A colour map in front of the pixels is skipped.
Image* DecodeTGA(const unsigned char* data, size_t size);
