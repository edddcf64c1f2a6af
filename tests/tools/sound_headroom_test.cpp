// The four sounds playing at once never clip in SDL_mixer's mix: their peaks add up below full
// scale, and a mix through the disk driver of all four, lined up so that their peaks coincide,
// and again from their starts as the game plays them, holds no clipped sample.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

const char* const kSounds[] = {"sfx/walk.wav", "sfx/hit.wav", "sfx/fire.wav", "sfx/explode.wav"};

struct Loaded {
    Mix_Chunk* chunk = nullptr;
    int peak = 0;  // largest |sample| of either channel
    Uint32 peakFrame = 0;  // the stereo frame that holds it
};

Loaded Load(const char* path) {
    Loaded s;
    s.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!s.chunk) return s;
    const Sint16* samples = reinterpret_cast<const Sint16*>(s.chunk->abuf);
    for (Uint32 i = 0; i < s.chunk->alen / 2; ++i) {
        const int v = std::abs(static_cast<int>(samples[i]));
        if (v > s.peak) {
            s.peak = v;
            s.peakFrame = i / 2;
        }
    }
    return s;
}

// Mixes the four sounds through the disk driver, each started `skip(sound)` frames in, all in
// the same mixing pass; gives the clipped samples of the output, or -1 when nothing was mixed.
template <typename Skip>
long ClippedInDiskMix(const std::string& file, Skip skip) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        ADD_FAILURE() << "no disk audio: " << SDL_GetError();
        SDL_Quit();
        return -1;
    }
    std::vector<Loaded> sounds;
    std::vector<Mix_Chunk*> starts;
    for (const char* path : kSounds) {
        sounds.push_back(Load(path));
        EXPECT_NE(sounds.back().chunk, nullptr) << path;
    }
    SDL_LockAudio();  // all four begin in the same pass
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i].chunk) continue;
        const Uint32 from = skip(sounds[i]) * 4;
        starts.push_back(Mix_QuickLoad_RAW(sounds[i].chunk->abuf + from, sounds[i].chunk->alen - from));
        Mix_PlayChannelTimed(static_cast<int>(i), starts.back(), 0, -1);
    }
    SDL_UnlockAudio();
    for (int wait = 0; wait < 3000 && Mix_Playing(-1) > 0; ++wait) SDL_Delay(10);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the sounds did not finish within 30 s";
    Mix_CloseAudio();
    for (Mix_Chunk* c : starts) Mix_FreeChunk(c);
    for (Loaded& s : sounds)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    SDL_Quit();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return -1;
    long clipped = 0, loud = 0;
    Sint16 sample = 0;
    while (std::fread(&sample, sizeof sample, 1, in) == 1) {
        if (sample == 32767 || sample == -32768) ++clipped;
        if (sample != 0) ++loud;
    }
    std::fclose(in);
    return loud > 0 ? clipped : -1;
}

TEST(SoundHeadroom, PeaksAddUpBelowFullScale) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int sum = 0;
    for (const char* path : kSounds) {
        Loaded s = Load(path);
        ASSERT_NE(s.chunk, nullptr) << path;
        sum += s.peak;
        Mix_FreeChunk(s.chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    // Full volume adds the samples as they stand and clamps at 32767.
    EXPECT_LT(sum, 32767);
}

TEST(SoundHeadroom, NoClippedSampleInTheDiskDriversMix) {
    imagetest::TempDir dir;
    const long lined = ClippedInDiskMix(dir.path("peaks.raw"), [](const Loaded& s) { return s.peakFrame; });
    EXPECT_EQ(lined, 0) << "clipped samples with the four peaks together (-1: nothing mixed)";
    const long fromStart = ClippedInDiskMix(dir.path("starts.raw"), [](const Loaded&) { return Uint32{0}; });
    EXPECT_EQ(fromStart, 0) << "clipped samples with the four started together (-1: nothing mixed)";
}

}  // namespace
