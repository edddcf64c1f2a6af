// A decoded picture: packed 8-bit rows with no padding, channel order R, G, B(, A), or B, G, R, A
// where bgra says so.
#pragma once
#include <cstdint>

struct Image {
    int32_t components;  // channels per pixel
    int32_t width;
    int32_t height;
    unsigned char* pixels;  // height rows of width * components bytes; owned, freed with delete[]
    bool bgra = false;  // four channels stored B, G, R, A
};

// Releases the pixels, then the record. Null is allowed.
inline void DestroyImage(Image* image) {
    if (!image) return;
    delete[] image->pixels;
    delete image;
}
