// The four sounds load through SDL_mixer with their lengths, stay below full scale,
// start and end without a click, and the fire loop's end runs into its start.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace {
// Opens the mixer once for the suite, unpacks each sound into left and right sample lists, and
// judges those lists by length, peak, edge samples and the steps between neighbours.
// SetUpTestSuite leaves its outcome in the shared opened_, and both tests assert it before they
// call load, since Mix_LoadWAV_RW converts to the format of the open device. A sound that fails to
// load comes back empty with a failure recorded, so each test checks the left list before it reads
// from either.
class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already chosen in the environment; otherwise the
        // dummy driver lets the suite run without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (opened_) Mix_CloseAudio();
        SDL_Quit();
    }
    struct Samples {
        std::vector<int16_t> left, right;
        double seconds = 0;
        int peak = 0;
    };
    static Samples load(const char* path) {
        Samples s;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
        EXPECT_NE(chunk, nullptr) << path;
        if (!chunk) return s;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(channels, 2);
        EXPECT_EQ(format, AUDIO_S16SYS);
        const int16_t* p = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, and a stereo frame of two 16-bit samples takes 4: 88200 bytes are
        // 22050 frames, one second at 22050 Hz.
        size_t frames = chunk->alen / 4;
        for (size_t i = 0; i < frames; ++i) {
            s.left.push_back(p[2 * i]);
            s.right.push_back(p[2 * i + 1]);
            s.peak = std::max({s.peak, std::abs(static_cast<int>(p[2 * i])), std::abs(static_cast<int>(p[2 * i + 1]))});
        }
        s.seconds = static_cast<double>(frames) / rate;
        Mix_FreeChunk(chunk);
        return s;
    }
    static bool opened_;
};
bool Sounds::opened_ = false;

TEST_F(Sounds, LengthsPeaksAndQuietEnds) {
    ASSERT_TRUE(opened_) << Mix_GetError();
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
        bool oneShot;
    };
    const Case kCases[] = {
        {"sfx/walk.wav", 0.05, 0.2, true},
        {"sfx/hit.wav", 0.25, 0.35, true},
        {"sfx/fire.wav", 2.0, 4.0, false},
        {"sfx/explode.wav", 1.3, 1.7, true},
    };
    // quietestOther starts above any 16-bit peak, so the first one-shot sound replaces it.
    int firePeak = 0, quietestOther = 1 << 20;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        Samples s = load(c.path);
        ASSERT_FALSE(s.left.empty());
        EXPECT_GE(s.seconds, c.minSeconds);
        EXPECT_LE(s.seconds, c.maxSeconds);
        EXPECT_LT(s.peak, 32000) << "clipping";
        EXPECT_GT(s.peak, 3000) << "too faint to hear";
        if (c.oneShot) {
            for (const auto* ch : {&s.left, &s.right}) {
                EXPECT_LT(std::abs(ch->front()), 200) << "click at the start";
                EXPECT_LT(std::abs(ch->back()), 200) << "click at the end";
            }
            quietestOther = std::min(quietestOther, s.peak);
        } else {
            firePeak = s.peak;
        }
    }
    EXPECT_LT(firePeak, quietestOther) << "the fire loop plays under everything else";
}

TEST_F(Sounds, FireLoopJoinsItsEndToItsStart) {
    ASSERT_TRUE(opened_) << Mix_GetError();
    Samples s = load("sfx/fire.wav");
    ASSERT_GT(s.left.size(), 1000u);
    for (const auto* ch : {&s.left, &s.right}) {
        double meanStep = 0;
        for (size_t i = 1; i < ch->size(); ++i) meanStep += std::abs((*ch)[i] - (*ch)[i - 1]);
        meanStep /= ch->size() - 1;
        // The jump allowed at the seam scales with how fast the sound itself moves: at a mean step
        // of 50 the two ends may differ by up to 201.
        EXPECT_LE(std::abs(ch->front() - ch->back()), 4 * meanStep + 1);
        // The loop carries on its course over the seam: the slope matches too.
        int endSlope = ch->back() - (*ch)[ch->size() - 2];
        int startSlope = (*ch)[1] - ch->front();
        EXPECT_LE(std::abs(endSlope - startSlope), 6 * meanStep + 1);
    }
}
}  // namespace
