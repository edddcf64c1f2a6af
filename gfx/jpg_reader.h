// JPEG pictures through libjpeg's standard decompression and error manager.
#pragma once
#include "gfx/image.h"

#include <cstdio>
#include <jpeglib.h>

// Row 0 is the top row. Null when the file cannot be opened (one line on stderr).
// libjpeg's fatal errors end the program with its message and status 1.
Image* LoadJPG(const char* path);

// Fills the image from a decompressor whose source is attached; gives jpeg_finish_decompress's result.
bool DecodeJPG(jpeg_decompress_struct* cinfo, Image* image);
