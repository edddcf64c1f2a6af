// SDL_mixer keeps its default of 8 mixing channels; the game plays on 0 to 3.
#include "app/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

bool InitAudio() {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) return false;
    return true;
}
