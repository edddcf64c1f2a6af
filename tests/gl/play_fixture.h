// Shared by the play-state GL tests: a scripted clock, the audio device and a channel-finish
// counter.
#pragma once
#include <GL/glut.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>

#include "app/audio.h"
#include "game/hero.h"
#include "input/input_state.h"
#include "play/play_state.h"
#include "gl_test.h"
#include "platform/clock.h"

namespace playtest {

// Counter in microseconds. Each read returns the current value and then moves it on by step,
// so a busy-wait always comes to an end and no test depends on how fast the machine is.
struct ScriptedClock {
    static inline int64_t counter = 0;
    static inline int64_t step = 1000;
    static inline bool counterWorks = true;
    static inline bool frequencyWorks = true;
    static inline uint32_t milliseconds = 1234;
    static inline uint32_t millisecondStep = 0;
    static inline int counterReads = 0;

    static bool Counter(int64_t* counts) {
        ++counterReads;
        if (!counterWorks) return false;
        *counts = counter;
        counter += step;
        return true;
    }
    static bool Frequency(int64_t* countsPerSecond) {
        if (!frequencyWorks) return false;
        *countsPerSecond = 1000000;
        return true;
    }
    static uint32_t Milliseconds() {
        const uint32_t now = milliseconds;
        milliseconds += millisecondStep;
        return now;
    }
    static void Install(uint32_t seed) {
        counter = 0;
        step = 1000;
        counterWorks = true;
        frequencyWorks = true;
        milliseconds = seed;
        millisecondStep = 0;
        counterReads = 0;
        SetClockSource(ClockSource{Counter, Frequency, Milliseconds});
    }
};

// How many times each mixing channel stopped: a one-shot replaced while playing counts here too.
inline std::array<std::atomic<int>, 8> channelFinished;
inline void CountFinished(int channel) {
    if (channel >= 0 && channel < 8) ++channelFinished[channel];
}
inline void ClearFinished() {
    for (auto& count : channelFinished) count = 0;
}

inline void OpenAudioOnce() {
    static const bool opened = InitAudio();
    ASSERT_TRUE(opened) << "the audio device (SDL_AUDIODRIVER=dummy) did not open";
}

// Runs real PlayStates with the scripted clock and open audio; every test starts with clear input.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenAudioOnce();
        ScriptedClock::Install(20260101);
        ResetInputState();
        gltest::ResetState();
        ClearFinished();
        Mix_ChannelFinished(CountFinished);
    }
    void TearDown() override {
        delete play;
        play = nullptr;
        Mix_ChannelFinished(nullptr);
        ResetClockSource();
        ResetInputState();
        gltest::ResetState();
    }

    // The next update finds 10 ms passed at its first read: no busy-wait, one tick with `keys`.
    void Tick() {
        ScriptedClock::counter = play->lastTickTime + 10000;
        play->update(keys);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }

    PlayState* play = nullptr;
    TickInput keys;  // held for every tick until changed
};

}  // namespace playtest
