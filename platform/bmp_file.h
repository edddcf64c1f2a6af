// The platform BMP reader: a picture as packed 24-bit RGB rows, bottom row first.
#pragma once
#include <cstdint>

struct BmpPixels {
    int width;
    int height;
    unsigned char* rgb;  // width * height * 3 bytes, owned by the caller after a successful read (free with delete[])
};

// False when the file is not a readable BMP; then nothing is allocated.
bool ReadBmpFile(const char* path, BmpPixels* out);
