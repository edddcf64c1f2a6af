// SDL_mixer keeps its default of 8 mixing channels; the game plays on 0 to 3.
#include "app/audio.h"

#include "platform/sound_device.h"

bool InitAudio() { return OpenAudioDevice(); }
