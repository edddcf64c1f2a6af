// libFuzzer entry: any byte string as a sound file, loaded by the game's own loader into
// SDL_mixer on the dummy device opened as the game opens its own. The check and SDL must agree:
// whatever passes the check loads, into a buffer no longer than its samples can convert to.
#include "app/audio.h"
#include "platform/wav_header.h"
#include "play/sound_loader.h"

#include "fuzz/fuzz_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!InitAudio()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFile file(".wav");
    WavSound sound;
    const bool accepted = ParseWavHeader(data, size, &sound);
    Mix_Chunk* chunk = LoadSound(file.write(data, size));
    if (accepted != (chunk != nullptr)) std::abort();
    if (!chunk) return 0;
    // The device's 22050 Hz, 2 channels of 16 bits, with room for SDL's rounding.
    const uint64_t frames = sound.dataBytes / (sound.channels * sound.bits / 8);
    const uint64_t longest = (frames * 22050 / sound.rate + 16) * 4 * 2;
    if (chunk->alen == 0 || chunk->alen > longest) std::abort();
    volatile Uint8 last = chunk->abuf[chunk->alen - 1];
    (void)last;
    Mix_FreeChunk(chunk);
    return 0;
}
