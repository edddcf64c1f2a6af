// SDL_mixer's emulation: Mix_QuerySpec throws, a paused channel counts as not playing, and a
// freed sound plays on.
#include "platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
bool deviceOpen = false;
}  // namespace

bool OpenAudioDevice() {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    deviceOpen = Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    return deviceOpen;
}

bool AudioDeviceOpen() { return deviceOpen; }

bool ChannelBusy(int channel) { return Mix_Playing(channel) != 0 || Mix_Paused(channel) != 0; }

void FreeSoundChunk(Mix_Chunk* chunk) {
    // The emulation's free leaves the channels playing; the game frees its sounds together.
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
}
