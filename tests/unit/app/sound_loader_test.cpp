// Sounds through the game's loader and SDL_mixer on the dummy device: what passes the check
// plays, what fails it is named in one line, and a missing file or device is no error.
#include "play/sound_loader.h"

#include "app/audio.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using testpictures::Bytes;

class SoundLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(InitAudio()) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Loads path; gives the chunk and puts what was written to stderr into *said.
    Mix_Chunk* Load(const std::string& path, std::string* said) {
        testing::internal::CaptureStderr();
        Mix_Chunk* chunk = LoadSound(path.c_str());
        *said = testing::internal::GetCapturedStderr();
        return chunk;
    }

    imagetest::TempDir dir;
};

TEST_F(SoundLoaderTest, TheGamesFormatLoadsSampleForSample) {
    const std::string path = dir.write("walk.wav", testpictures::PcmWav(2, 22050, 16, Bytes(4004, 7)));
    std::string said;
    Mix_Chunk* chunk = Load(path, &said);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->alen, 4004u);
    EXPECT_EQ(chunk->abuf[4003], 7);
    EXPECT_EQ(said, "");
    Mix_FreeChunk(chunk);
}

TEST_F(SoundLoaderTest, OtherRatesAreConvertedToTheDevicesOwn) {
    const std::string path = dir.write("low.wav", testpictures::PcmWav(1, 11025, 8, Bytes(1000, 0x80)));
    std::string said;
    Mix_Chunk* chunk = Load(path, &said);
    ASSERT_NE(chunk, nullptr);
    // Twice the rate, twice the channels, twice the bytes a sample.
    EXPECT_EQ(chunk->alen, 8000u);
    Mix_FreeChunk(chunk);
}

TEST_F(SoundLoaderTest, RefusedSoundsAreNamedInOneLine) {
    const std::string rate = dir.write("rate.wav", testpictures::PcmWav(2, 30, 16, Bytes(400, 1)));
    const std::string noise = dir.write("noise.wav", Bytes(300, 'x'));
    const std::string folder = dir.path("folder.wav");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string fifo = dir.path("fifo.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {rate, noise, folder, fifo}) {
        std::string said;
        EXPECT_EQ(Load(path, &said), nullptr) << path;
        EXPECT_EQ(said, "Unable to load WAV File!: " + path + "\n");
    }
}

TEST_F(SoundLoaderTest, AMissingFileOrDeviceIsSilent) {
    const std::string path = dir.path("walk.wav");
    std::string said;
    EXPECT_EQ(Load(path, &said), nullptr);
    EXPECT_EQ(said, "");

    dir.write("walk.wav", testpictures::PcmWav(2, 22050, 16, Bytes(400, 1)));
    Mix_CloseAudio();
    EXPECT_EQ(Load(path, &said), nullptr);
    EXPECT_EQ(said, "");
}

}  // namespace
