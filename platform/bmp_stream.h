// SDL's BMP reader on an open file.
#pragma once
#include <cstdio>

struct SDL_Surface;

// Reads the BMP from the file's current position; the file stays open. Null when SDL cannot.
SDL_Surface* LoadBmpSurface(FILE* file);
