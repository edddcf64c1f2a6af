// The platform BMP reader: a picture as packed 24-bit RGB rows, bottom row first.
#pragma once
#include <cstdint>
#include <cstdio>

struct BmpPixels {
    int width;
    int height;
    unsigned char* rgb;  // width * height * 3 bytes, owned by the caller after a successful read (free with delete[])
};

// Reads the BMP from an open file of fileSize bytes, which stays open. False when the file is not
// a readable BMP, its header fails the checks of BmpHeaderIsSound (a side above largestSide
// included) or memory runs out; then nothing is allocated.
bool ReadBmpFile(FILE* file, uint64_t fileSize, int largestSide, BmpPixels* out);
