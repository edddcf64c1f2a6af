// The audio device and the questions SDL_mixer answers differently by platform.
#pragma once

struct Mix_Chunk;

// SDL's audio and SDL_mixer at 22050 Hz, 16-bit samples in machine order, stereo, 1024-sample
// chunks; false when either cannot be opened.
bool OpenAudioDevice();
// Whether the device is open, so that SDL_mixer has channels to ask about.
bool AudioDeviceOpen();
// Whether a channel is playing, a paused one included.
bool ChannelBusy(int channel);
// Frees a sound; a channel that plays it stops.
void FreeSoundChunk(Mix_Chunk* chunk);
