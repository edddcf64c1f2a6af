// SDL reads the open file through a stream of its own.
#include "platform/bmp_stream.h"

#include <SDL.h>

SDL_Surface* LoadBmpSurface(FILE* file) {
    SDL_RWops* stream = SDL_RWFromFP(file, 0);
    if (!stream) return nullptr;
    return SDL_LoadBMP_RW(stream, 1);
}
