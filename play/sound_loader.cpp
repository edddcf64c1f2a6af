// The whole file is read (its size is bounded first), checked, and handed to SDL_mixer from
// memory behind a canonical header written over the bytes that preceded the samples.
#include "play/sound_loader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "platform/regular_file.h"
#include "platform/sound_device.h"
#include "platform/wav_header.h"

namespace {

Mix_Chunk* Refuse(const char* path) {
    std::fprintf(stderr, "Unable to load WAV File!: %s\n", path);
    std::fflush(stderr);
    return nullptr;
}

}  // namespace

Mix_Chunk* LoadSound(const char* path) {
    // Without an audio device every sound stays unloaded, silently: SDL_mixer would refuse them all.
    if (!AudioDeviceOpen()) return nullptr;
    uint64_t size = 0;
    // A FIFO in place of a sound would block SDL's own open for ever.
    FILE* file = OpenRegularStream(path, &size);
    if (!file) return errno == ENOENT ? nullptr : Refuse(path);
    if (size > kLargestSoundFileBytes) {
        std::fclose(file);
        return Refuse(path);
    }
    const size_t bytes = static_cast<size_t>(size);
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[bytes > 0 ? bytes : 1]);
    const size_t got = data ? std::fread(data.get(), 1, bytes, file) : 0;
    std::fclose(file);
    WavSound sound;
    if (!data || !ParseWavHeader(data.get(), got, &sound)) return Refuse(path);

    // The samples start at least a canonical header's length into the file.
    unsigned char* const start = data.get() + sound.dataOffset - kCanonicalWavHeaderBytes;
    WriteCanonicalWavHeader(sound, start);
    SDL_RWops* stream = SDL_RWFromConstMem(start, static_cast<int>(kCanonicalWavHeaderBytes + sound.dataBytes));
    if (!stream) return Refuse(path);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    return chunk ? chunk : Refuse(path);
}
