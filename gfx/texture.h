// Turns a picture file into one GL texture.
#pragma once

// Picks the reader by ".jpg", ".tga" or ".bmp" in the path (in that order), uploads level 0 and
// writes the new name into *texture. False (and *texture untouched, no GL call) on any failure.
bool LoadTexture(unsigned int* texture, const char* path);
