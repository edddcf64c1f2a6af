// What the demo options add to a run: the demo that plays (or is timed), the recording of the
// next play-through and the screenshots. Exists only when one of those options is given.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/frame_times.h"
#include "input/demo.h"
#include "input/demo_recorder.h"
#include "input/tick_input.h"

class PlayState;

class DemoSession {
public:
    // Reads the demo file, if any; false with one line in *error when it cannot be played.
    bool configure(const CommandLine& line, std::string* error);
    // A demo to play or time: its play-through starts at once, without the menu.
    bool startsAtOnce() const { return hasDemo_; }

    // The shell's hooks around a play-through.
    void playStarted(PlayState& play);
    // Before a tick: false while the last tick's frame has not been drawn (a played demo makes
    // one frame a tick); otherwise a playing demo puts its keys into *input, and the recording
    // takes the keys that *input then holds.
    bool beforeTick(PlayState& play, TickInput* input);
    void afterTick(PlayState& play);
    void frameDrawn(const PlayState& play);
    void playLeft(const PlayState& play);  // Esc
    // The process ends (the window closed, a stop signal, exit): a running recording is saved,
    // its line printed with the hero as the current play-through left him.
    void exiting();

private:
    struct Shot {
        ScreenshotRequest request;
        bool taken = false;
    };
    void finishRecording();
    void takeScreenshot(const std::string& path);
    void printTiming(const PlayState& play);

    Demo demo_;
    const PlayState* play_ = nullptr;  // the current play-through, between playStarted and playLeft
    bool hasDemo_ = false;
    bool timed_ = false;
    bool demoPlaying_ = false;  // the demo's keys drive the current play-through
    bool demoPlay_ = false;  // the current play-through is the demo's
    std::string recordPath_;
    std::unique_ptr<DemoRecorder> recorder_;
    int32_t recordedTicks_ = 0;
    std::string endOfPlay_;  // the hero's state when the recorded or played run ended
    int32_t heroEndTick_ = -1;  // the tick in which the hero died or won
    std::vector<Shot> shots_;
    int32_t lastFrameTick_ = -1;
    bool endPrinted_ = false;
    FrameTimes frameTimes_;
    int64_t lastFrameTime_ = 0;
    int64_t firstFrameTime_ = 0;
    int frames_ = 0;
    bool savedSeedGiven_ = false;
    uint32_t savedSeed_ = 0;
};

// The session of this run, or null when no demo option was given.
extern DemoSession* demoSession;

// The hero at the end of a run, one line: "tick T, hero dead|won|alive, health H, at (X, Y)".
std::string EndOfPlayLine(const PlayState& play);
