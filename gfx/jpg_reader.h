// JPEG pictures through libjpeg's standard decompression and error manager.
#pragma once
#include "gfx/image.h"

#include <cstdio>
#include <jpeglib.h>

// Row 0 is the top row. Null, with one line on stderr, when the path names no regular file that
// opens, when the frame header declares a size PictureFits refuses, when the file has more scans
// than any encoder writes (they are counted as libjpeg reads them) or when memory runs out.
// libjpeg's fatal errors print its message, then the same line naming the file, and end the
// program with status 1 (see SetJpgFatalHandler).
Image* LoadJPG(const char* path);

// Fills the image from a decompressor whose source is attached; gives jpeg_finish_decompress's
// result. A picture refused for its size or for want of memory leaves image->pixels null and the
// decompressor aborted, ready to be destroyed.
bool DecodeJPG(jpeg_decompress_struct* cinfo, Image* image);

// What runs after a fatal libjpeg error has been printed; null (the default) ends the program with
// status 1. A handler that returns makes LoadJPG clean up and give null, as a fuzzer needs.
void SetJpgFatalHandler(void (*handler)());
