// The header checks a BMP file must pass before SDL reads it.
#pragma once
#include <cstddef>
#include <cstdint>

// The file header and a 40-byte info header: every field the check reads.
constexpr size_t kBmpHeaderBytes = 54;

// True when the file's first bytes describe a picture SDL 1.2 reads safely: "BM"; an info header
// of 12, 40, 52, 56, 64, 108 or 124 bytes; one plane; 1, 4, 8, 16, 24 or 32 bits per pixel; no
// compression (bit fields only for 16 and 32 bits); no more palette entries than the depth has;
// width and height (either row order) from 1 to largestSide; and every pixel row inside the file.
bool BmpHeaderIsSound(const unsigned char* head, size_t headSize, uint64_t fileSize, int largestSide);
