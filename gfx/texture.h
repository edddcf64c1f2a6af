// Turns a picture file into one GL texture.
#pragma once

#include "gfx/image.h"

// Picks the reader by ".jpg", ".tga" or ".bmp" in the path (in that order), uploads level 0 and
// writes the new name into *texture. False on any failure: *texture untouched and no GL call when
// the picture cannot be read, *texture 0 when GL refuses the upload.
// It is ReadPicture followed by UploadTexture.
bool LoadTexture(unsigned int* texture, const char* path);

// The reader that the path's name picks, as above; null for a null path or no known extension.
Image* ReadPicture(const char* path);

// The text of the line that reader writes before the path when it refuses a picture, or null
// when no reader takes the path.
const char* RefusalText(const char* path);

// Uploads the picture as level 0 of a new texture, named into *texture, and destroys the picture.
// A bgra picture goes up as GL_BGRA rows into an unsized GL_RGBA texture.
// False, with no GL call, when the picture's channel count has no GL format; false with the new
// name deleted and *texture set to 0 when GL refuses the upload.
bool UploadTexture(unsigned int* texture, Image* image);
