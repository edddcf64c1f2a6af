// The checks a WAV file must pass before SDL_mixer reads it.
#pragma once
#include <cstddef>
#include <cstdint>

// What the game plays: uncompressed PCM, mono or stereo, 8 or 16 bits, at a rate SDL converts
// in a few steps, for no longer than a sound of the game could last.
constexpr uint32_t kLowestSoundRate = 8000;
constexpr uint32_t kHighestSoundRate = 96000;
constexpr uint32_t kLongestSoundSeconds = 60;
// A file holding the longest sound at the highest rate, with room for other chunks.
constexpr uint64_t kLargestSoundFileBytes =
    uint64_t{kHighestSoundRate} * 4 * kLongestSoundSeconds + (uint64_t{1} << 20);
// The canonical header SDL is given in place of the file's own: RIFF, one format chunk, data.
constexpr size_t kCanonicalWavHeaderBytes = 44;

struct WavSound {
    uint32_t channels = 0;
    uint32_t bits = 0;
    uint32_t rate = 0;
    size_t dataOffset = 0;  // where the samples start in the file
    size_t dataBytes = 0;  // whole frames only
};

// True when the bytes are a RIFF WAVE file of a sound the game plays: a format chunk of PCM
// within the bounds above, then a data chunk of at least one whole frame, every chunk up to it
// inside the file. Fills *sound; a last partial frame is left out of dataBytes.
bool ParseWavHeader(const unsigned char* bytes, size_t size, WavSound* sound);

// Writes the canonical 44-byte header for the sound at out; the samples follow it.
void WriteCanonicalWavHeader(const WavSound& sound, unsigned char* out);
