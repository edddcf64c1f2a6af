// A played demo owns the arrow keys only while it has ticks; Esc stays the keyboard's.
#include "app/demo_session.h"

#include <GL/glut.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "app/one_line.h"
#include "game/hero.h"
#include "platform/png_writer.h"
#include "platform/clock.h"
#include "platform/main_loop.h"
#include "platform/new_file.h"
#include "platform/regular_file.h"
#include "play/play_options.h"
#include "play/play_state.h"

// Global because the frame hook and the exit handler below are plain functions without a context
// argument. It must be null or point to a live session whenever either of them runs.
DemoSession* demoSession = nullptr;

namespace {

// Falls back to the millisecond clock if the counter or its frequency cannot be read. Only
// differences between two calls mean anything.
double NowSeconds() {
    int64_t counts = 0;
    int64_t frequency = 0;
    if (ReadHighResCounter(&counts) && ReadHighResFrequency(&frequency) && frequency > 0)
        return static_cast<double>(counts) / static_cast<double>(frequency);
    return MillisecondClock() / 1000.0;
}

int64_t NowMicroseconds() { return static_cast<int64_t>(NowSeconds() * 1e6); }

void OnFrameDrawn(const PlayState& play) {
    if (demoSession) demoSession->frameDrawn(play);
}

void OnExit() {
    if (demoSession) demoSession->exiting();
}

// One line on stderr for a recording that cannot be made or saved; after says what follows.
void SayCannotRecord(const std::string& path, const std::string& why, const char* after) {
    std::fprintf(stderr, "%s\n", OneLine("velmor: cannot record the demo to " + path + ": " + why + after).c_str());
}

// Opened as the pictures are: a FIFO or a device in its place is refused, not waited on.
bool ReadDemo(const std::string& path, Demo* demo, std::string* error) {
    // The errno test below must come straight after this call, before anything else can change
    // errno.
    FILE* file = OpenRegularStream(path.c_str());
    if (!file) {
        *error = errno == EINVAL ? "it is not a regular file" : std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    // Stays false if memory runs out, and as that exception is caught, the stream is still closed
    // below.
    bool read = false;
    try {
        read = Demo::Read(file, VELMOR_VERSION, demo, error);
    } catch (const std::bad_alloc&) {
        *error = "not enough memory to read it";
    }
    std::fclose(file);
    return read;
}

}  // namespace

// A won run is reported as won even if the hero is also marked dead, since won is tested first. A
// typical line is "tick 812, hero dead, health 0, at (40, 96)".
std::string EndOfPlayLine(const PlayState& play) {
    const Hero& hero = play.world.hero;
    char line[160];
    std::snprintf(line, sizeof line, "tick %d, hero %s, health %d, at (%d, %d)", play.world.tick,
                  hero.won    ? "won"
                  : hero.dead ? "dead"
                              : "alive",
                  hero.health, hero.body.x, hero.body.y);
    return line;
}

// Turns the options into session state and into playOptions, which the play-through reads. A demo
// that cannot be read fails the call before playOptions is touched; a recording that cannot be
// made only drops the recording.
bool DemoSession::configure(const CommandLine& line, std::string* error) {
    const std::string& demoPath = line.timedemoPath.empty() ? line.demoPath : line.timedemoPath;
    if (!demoPath.empty()) {
        std::string why;
        if (!ReadDemo(demoPath, &demo_, &why)) {
            *error = demoPath + ": " + why;
            return false;
        }
        hasDemo_ = true;
        timed_ = !line.timedemoPath.empty();
        demoPlay_ = true;
        // Saved before the demo's seed replaces them, for playStarted to put back. They hold
        // whatever playOptions has now, so the command line's seed must already be in it.
        savedSeedGiven_ = playOptions.seedGiven;
        savedSeed_ = playOptions.seed;
        playOptions.seedGiven = true;
        playOptions.seed = demo_.seed;
        playOptions.unpaced = timed_;
    }
    recordPath_ = line.recordPath;
    std::string why;
    if (!recordPath_.empty() && !CanWriteFileAt(recordPath_, &why)) {
        // Said before the window opens, and once: the player may still want to play.
        SayCannotRecord(recordPath_, why, "; playing on");
        std::fflush(stderr);
        recordPath_.clear();
    }
    for (const ScreenshotRequest& request : line.screenshots) shots_.push_back({request, false});
    playOptions.frameDrawn = OnFrameDrawn;
    // Registered only for a recording, the one thing that exiting() has to save.
    if (!recordPath_.empty()) std::atexit(OnExit);
    return true;
}

// Resets what belongs to a single play-through. It expects play.seed to be settled, because the
// recording stores it and the demo's seed is withdrawn from playOptions here.
void DemoSession::playStarted(PlayState& play) {
    play_ = &play;
    // -1 matches no real tick, so the frame of tick 0 counts as new.
    lastFrameTick_ = -1;
    heroEndTick_ = -1;
    demoPlaying_ = false;
    if (demoPlay_) {
        // Only the first play-through is the demo's; later ones follow the command line again.
        demoPlay_ = false;
        playOptions.seedGiven = savedSeedGiven_;
        playOptions.seed = savedSeed_;
        demoPlaying_ = true;
    }
    if (!recordPath_.empty()) {
        recorder_ = std::make_unique<DemoRecorder>();
        std::string why;
        if (!recorder_->begin(recordPath_, VELMOR_VERSION, play.seed, &why)) {
            SayCannotRecord(recordPath_, why, "; playing on");
            recorder_.reset();
        }
        recordPath_.clear();  // only the next play-through is recorded
        recordedTicks_ = 0;
    }
    // afterTick compares only once a tick has been made, so it would miss a demo of length 0; its
    // end is announced here.
    if (demoPlaying_ && demo_.ticks == 0 && !timed_) {
        std::printf("end of demo: %s\n", EndOfPlayLine(play).c_str());
        std::fflush(stdout);
        endPrinted_ = true;
    }
    firstFrameTime_ = lastFrameTime_ = NowMicroseconds();
}

bool DemoSession::beforeTick(PlayState& play, TickInput* input) {
    // Where the browser draws when it is ready, the demo keeps the clock's pace instead.
    if (demoPlaying_ && LoopDrawsEveryStep() && lastFrameTick_ != play.world.tick) return false;
    // Demo ticks count from 1. For a demo of 3 ticks, ticks 1 to 3 take its keys, and the attempt
    // at tick 4 hands over to the keyboard.
    const int32_t next = play.world.tick + 1;
    if (demoPlaying_) {
        if (next <= demo_.ticks) {
            *input = TickInput::FromBits(demo_.heldKeys(next));
        } else {
            demoPlaying_ = false;  // the demo is over: the keyboard has the keys again
        }
    }
    // Placed after the demo's keys were put into *input, so recording while a demo plays stores
    // the demo's keys. The length kept in recordedTicks_ is what finish() is given later.
    if (recorder_ && !play.world.ended()) {
        recorder_->record(next, input->bits());
        recordedTicks_ = next;
    }
    return true;
}

void DemoSession::afterTick(PlayState& play) {
    const bool ended = play.world.ended();
    // Keeps the first tick in which the run had ended; later ticks must not move it, as the "end"
    // screenshot waits for it.
    if (ended && heroEndTick_ < 0) heroEndTick_ = play.world.tick;
    if (recorder_ && ended) {
        // The line has to be set before finishRecording, which prints it and then drops the
        // recorder.
        endOfPlay_ = EndOfPlayLine(play);
        finishRecording();
    }
    // A timed demo is left out because printTiming reports its end itself.
    if (demoPlaying_ && play.world.tick == demo_.ticks && !timed_ && !endPrinted_) {
        std::printf("end of demo: %s\n", EndOfPlayLine(play).c_str());
        std::fflush(stdout);
        endPrinted_ = true;
    }
}

void DemoSession::frameDrawn(const PlayState& play) {
    // A frame drawn again for the same tick (the browser's own redraw) is not timed twice.
    const bool newTick = lastFrameTick_ != play.world.tick;
    // This also lets beforeTick go on: until the frame of the current tick is noted here, a
    // playing demo may be held back.
    lastFrameTick_ = play.world.tick;
    for (Shot& shot : shots_) {
        if (shot.taken) continue;
        const int32_t at = shot.request.tick;
        // A shot is due from its tick onwards, not only on it: if frames are drawn at ticks 98 and
        // 101, a shot for tick 100 is taken at 101.
        if ((at == kScreenshotAtEnd && heroEndTick_ >= 0 && play.world.tick >= heroEndTick_) ||
            (at != kScreenshotAtEnd && play.world.tick >= at)) {
            takeScreenshot(shot.request.path);
            // Set even if writing failed, so each request is tried once.
            shot.taken = true;
        }
    }
    if (!timed_ || !demoPlaying_ || !newTick) return;
    const int64_t now = NowMicroseconds();
    // The frame of tick 0 only starts the clock. The first sample is the time from that frame to
    // the next one: 16700 microseconds are stored as 0.0167 s.
    if (play.world.tick > 0) {
        frameTimes_.add(static_cast<double>(now - lastFrameTime_) / 1e6);
        ++frames_;
    } else {
        firstFrameTime_ = now;
    }
    lastFrameTime_ = now;
    if (play.world.tick >= demo_.ticks) {
        printTiming(play);
        EndProgram(0);
    }
}

void DemoSession::printTiming(const PlayState& play) {
    // Measured from the frame of tick 0 to the last one: 600 ticks in 4 s give 150.0 ticks/s. A
    // demo of length 0 has no duration, hence the guard against dividing by zero.
    const double seconds = static_cast<double>(lastFrameTime_ - firstFrameTime_) / 1e6;
    std::printf(
        "timedemo: %d ticks, %d frames, %.3f s, %.1f ticks/s, frame p50 %.3f ms, p99 %.3f ms, "
        "max %.3f ms; end of demo: %s\n",
        play.world.tick, frames_, seconds, seconds > 0 ? play.world.tick / seconds : 0.0,
        frameTimes_.percentile(50) * 1e3, frameTimes_.percentile(99) * 1e3, frameTimes_.max() * 1e3,
        EndOfPlayLine(play).c_str());
    std::fflush(stdout);
}

// Leaving early still saves the recording up to the last recorded tick. play_ is cleared so that
// exiting() cannot read a play-through that is gone.
void DemoSession::playLeft(const PlayState& play) {
    demoPlaying_ = false;
    if (recorder_) {
        endOfPlay_ = EndOfPlayLine(play);
        finishRecording();
    }
    play_ = nullptr;
}

void DemoSession::exiting() {
    // A recording that was already finished has no recorder any more, so it is not saved a second
    // time at exit.
    if (!recorder_) return;
    // However the play-through ends, its line is printed.
    if (endOfPlay_.empty() && play_) endOfPlay_ = EndOfPlayLine(*play_);
    finishRecording();
}

// Needs a running recorder. The path is read from it for either message, so the reset comes last.
void DemoSession::finishRecording() {
    std::string why;
    if (recorder_->finish(recordedTicks_, &why)) {
        if (!endOfPlay_.empty())
            std::printf("recorded %s: %s\n", OneLine(recorder_->path()).c_str(), endOfPlay_.c_str());
    } else {
        SayCannotRecord(recorder_->path(), why, "");
    }
    std::fflush(stdout);
    recorder_.reset();
}

void DemoSession::takeScreenshot(const std::string& path) {
    const int width = glutGet(GLUT_WINDOW_WIDTH);
    const int height = glutGet(GLUT_WINDOW_HEIGHT);
    // The cast makes the product size_t from the start instead of int; each pixel takes 3 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // The contents of the back buffer are undefined after a swap, so the frame hook has to run
    // before the buffers are swapped.
    glReadBuffer(GL_BACK);
    // By default GL pads rows to multiples of 4 bytes. A width of 801 needs 2403 bytes a row but
    // would be written as 2404, running past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::string why;
    if (!WritePng(path, width, height, pixels.data(), &why))
        std::fprintf(stderr, "%s\n", OneLine("velmor: screenshot " + path + ": " + why).c_str());
}
