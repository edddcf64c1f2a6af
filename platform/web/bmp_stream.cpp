// The emulation has no file streams: the file goes to SDL from memory.
#include "platform/bmp_stream.h"

#include <SDL.h>

#include <vector>

SDL_Surface* LoadBmpSurface(FILE* file) {
    std::vector<unsigned char> bytes;
    unsigned char block[16384];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    if (bytes.empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    return SDL_LoadBMP_RW(stream, 1);
}
