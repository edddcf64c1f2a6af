// The audio device opens in the format the generated sounds are written in.
#include "app/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(AudioTest, OpensAt22050HzSigned16BitStereo) {
    // Never a real card: the dummy driver keeps the format it is asked for.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(InitAudio()) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the device is not open";
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 2);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
