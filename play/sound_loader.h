// Reading one sound file for SDL_mixer, checked first the way the pictures are.
#pragma once

struct Mix_Chunk;

// The sound at path as a chunk in the device's format, or null: silently when there is no such
// file, with one line naming it on stderr when it is refused (no regular file, not a WAV the
// game plays, a header that lies about the file, or no memory for it). SDL_mixer sees only a
// header written here from the checked values, never the file's own.
Mix_Chunk* LoadSound(const char* path);
