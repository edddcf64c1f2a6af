// The header checked first, then SDL_LoadBMP_RW on the same stream, converted to packed RGB rows
// in the order a BMP file stores them (bottom first).
#include "platform/bmp_file.h"

#include <SDL.h>

#include <cstring>
#include <new>

#include "platform/bmp_header.h"
#include "platform/bmp_stream.h"

bool ReadBmpFile(FILE* file, uint64_t fileSize, int largestSide, BmpPixels* out) {
    // SDL 1.2 trusts the header: an odd bit depth alone crashes its blitter.
    unsigned char head[kBmpHeaderBytes];
    const size_t headSize = std::fread(head, 1, sizeof head, file);
    if (!BmpHeaderIsSound(head, headSize, fileSize, largestSide) || std::fseek(file, 0, SEEK_SET) != 0) return false;
    SDL_Surface* loaded = LoadBmpSurface(file);
    if (!loaded) return false;

    SDL_PixelFormat rgb;
    std::memset(&rgb, 0, sizeof rgb);
    rgb.BitsPerPixel = 24;
    rgb.BytesPerPixel = 3;
    // Byte order R, G, B in memory whatever the machine's endianness.
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    rgb.Rshift = little ? 0 : 16;
    rgb.Gshift = 8;
    rgb.Bshift = little ? 16 : 0;
    rgb.Rmask = 0xffu << rgb.Rshift;
    rgb.Gmask = 0xffu << rgb.Gshift;
    rgb.Bmask = 0xffu << rgb.Bshift;
    SDL_Surface* converted = SDL_ConvertSurface(loaded, &rgb, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    if (!converted) return false;

    const int w = converted->w;
    const int h = converted->h;
    if (w <= 0 || h <= 0) {
        SDL_FreeSurface(converted);
        return false;
    }
    const size_t row = static_cast<size_t>(w) * 3;
    unsigned char* pixels = new (std::nothrow) unsigned char[row * static_cast<size_t>(h)];
    if (!pixels) {
        SDL_FreeSurface(converted);
        return false;
    }
    SDL_LockSurface(converted);
    const unsigned char* src = static_cast<const unsigned char*>(converted->pixels);
    // SDL surfaces are top row first; the game expects bottom row first.
    for (int j = 0; j < h; ++j) {
        std::memcpy(pixels + row * static_cast<size_t>(j),
                    src + static_cast<size_t>(converted->pitch) * static_cast<size_t>(h - 1 - j), row);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);

    out->width = w;
    out->height = h;
    out->rgb = pixels;
    return true;
}
