// A play-through's costs on the machine's GL: New to the first play frame (split into picture
// decoding, texture upload and the rest), the pacing of 1000 ticks, and one frame's draw.
// Run from the build folder (pic/, sfx/) on a display: tests/with_xvfb.sh bench/play_bench
#include <GL/glut.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/audio.h"
#include "app/display.h"
#include "game/fire_grid.h"
#include "play/play_state.h"
#include "gfx/image.h"
#include "gfx/texture.h"
#include "platform/clock.h"

namespace {

// The 104 pictures a PlayState loads, in its order.
std::vector<std::string> PlayPictures() {
    std::vector<std::string> paths;
    char path[64];
    for (const PictureRun& run : kPlayPictures) {
        for (int i = 0; i < run.count; ++i) {
            PicturePath(run, i, path, sizeof path);
            paths.push_back(path);
        }
    }
    return paths;
}

Image* Copy(const Image* image) {
    const size_t size = static_cast<size_t>(image->width) * image->height * image->components;
    unsigned char* pixels = new unsigned char[size];
    std::memcpy(pixels, image->pixels, size);
    return new Image{image->components, image->width, image->height, pixels};
}

void Finish() {
    glFinish();
}

// New: everything from the constructor to the first play frame on screen.
void BM_NewToFirstPlayFrame(benchmark::State& state) {
    for (auto _ : state) {
        PlayState* play = new PlayState();
        play->update();
        play->draw();
        Finish();
        state.PauseTiming();
        delete play;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewToFirstPlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The decoding share: the 104 files through the game's readers.
void BM_DecodePlayPictures(benchmark::State& state) {
    const std::vector<std::string> paths = PlayPictures();
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            Image* image = ReadPicture(path.c_str());
            if (!image) {
                state.SkipWithError(("cannot read " + path).c_str());
                return;
            }
            bytes += static_cast<int64_t>(image->width) * image->height * image->components;
            DestroyImage(image);
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecodePlayPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The upload share: the same decoded pictures handed to GL as LoadTexture does.
void BM_UploadPlayPictures(benchmark::State& state) {
    std::vector<Image*> images;
    for (const std::string& path : PlayPictures()) images.push_back(ReadPicture(path.c_str()));
    std::vector<GLuint> names(images.size());
    std::vector<Image*> copies(images.size());
    for (auto _ : state) {
        // UploadTexture destroys what it uploads, so each round uploads fresh copies, made untimed.
        state.PauseTiming();
        for (size_t i = 0; i < images.size(); ++i) copies[i] = Copy(images[i]);
        state.ResumeTiming();
        for (size_t i = 0; i < images.size(); ++i) UploadTexture(&names[i], copies[i]);
        Finish();
        state.PauseTiming();
        glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
        state.ResumeTiming();
    }
    for (Image* image : images) DestroyImage(image);
}
BENCHMARK(BM_UploadPlayPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// 1000 paced ticks on the real clock; with frames, each tick is followed by a drawn frame, as
// the idle and display callbacks alternate in the game.
void TickPacing(benchmark::State& state, bool frames) {
    std::vector<double> intervals;
    for (auto _ : state) {
        state.PauseTiming();
        PlayState* play = new PlayState();
        play->update();
        state.ResumeTiming();
        intervals.clear();
        int64_t frequency = 1;
        ReadHighResFrequency(&frequency);
        int64_t last = play->lastTickTime;
        for (int i = 0; i < 1000; ++i) {
            play->update();
            intervals.push_back(static_cast<double>(play->lastTickTime - last) * 1000.0 /
                                static_cast<double>(frequency));
            last = play->lastTickTime;
            if (frames) play->draw();
        }
        state.PauseTiming();
        delete play;
        state.ResumeTiming();
    }
    double sum = 0;
    for (double ms : intervals) sum += ms;
    std::sort(intervals.begin(), intervals.end());
    // In microseconds: the target is a mean within 1 % (100 us) of 10 ms.
    state.counters["mean_us"] = 1000.0 * sum / static_cast<double>(intervals.size());
    state.counters["p50_us"] = 1000.0 * intervals[intervals.size() / 2];
    state.counters["p99_us"] = 1000.0 * intervals[intervals.size() * 99 / 100];
    state.counters["max_us"] = 1000.0 * intervals.back();
}
void BM_TickPacing(benchmark::State& state) { TickPacing(state, false); }
void BM_TickPacingWithFrames(benchmark::State& state) { TickPacing(state, true); }
BENCHMARK(BM_TickPacing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TickPacingWithFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One play frame: clear, 16 tiles, the objects, the HUD, the swap. Argument: ticks played
// before (standing still), so the top floor's fire has spread.
void BM_PlayFrame(benchmark::State& state) {
    PlayState* play = new PlayState();
    for (int i = 0; i < state.range(0); ++i) {
        play->update();
    }
    for (auto _ : state) {
        play->draw();
        Finish();
    }
    state.counters["flames_alive"] = [play] {
        int n = 0;
        for (int floor = 0; floor < kFireFloors; ++floor) {
            for (int slot = 0; slot < kFireSlots; ++slot) n += play->fireGrid->at(floor, slot) ? 1 : 0;
        }
        return n;
    }();
    delete play;
}
BENCHMARK(BM_PlayFrame)->Arg(1)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    InitDisplay(0);
    InitGLState();
    ResizeView(800, 600);
    InitAudio();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
