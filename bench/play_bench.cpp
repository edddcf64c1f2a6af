// A play-through's costs on the machine's GL: New to the first play frame (warm and cold file
// cache, against one thread decoding the same files), the texture upload in the game's layout
// and widened to RGBA, the pacing of 1000 ticks, and one frame's draw early and late in a game.
// Run from the build folder (pic/, sfx/) on a display: tests/with_xvfb.sh bench/play_bench
#include <GL/glut.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/audio.h"
#include "app/display.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "gfx/image.h"
#include "gfx/texture.h"
#include "platform/clock.h"
#include "platform/kept_heap.h"
#include "play/play_options.h"
#include "play/play_state.h"
#include "tests/support/scripted_player.h"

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

// Drops the play-through's files from the page cache, as after a reboot.
void EvictPlayFiles() {
    std::vector<std::string> files = PlayPictures();
    for (const char* sound : {"sfx/walk.wav", "sfx/hit.wav", "sfx/fire.wav", "sfx/explode.wav"}) files.push_back(sound);
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// Argument of the New and decode benchmarks: 0 warm file cache, 1 cold.
const char* CacheLabel(int64_t cold) { return cold ? "cold" : "warm"; }

Image* Copy(const Image* image, bool widen) {
    const size_t count = static_cast<size_t>(image->width) * image->height;
    const int components = widen && image->components == 3 ? 4 : image->components;
    unsigned char* pixels = new unsigned char[count * static_cast<size_t>(components)];
    if (components == image->components) {
        std::memcpy(pixels, image->pixels, count * static_cast<size_t>(components));
    } else {
        for (size_t i = 0; i < count; ++i) {
            std::memcpy(pixels + 4 * i, image->pixels + 3 * i, 3);
            pixels[4 * i + 3] = 255;
        }
    }
    return new Image{components, image->width, image->height, pixels};
}

// New: everything from the constructor to the first play frame on screen.
void BM_NewToFirstPlayFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            EvictPlayFiles();
            state.ResumeTiming();
        }
        PlayState* play = new PlayState();
        play->update(TickInput{});
        play->draw();
        glFinish();
        state.PauseTiming();
        delete play;
        state.ResumeTiming();
    }
    state.SetLabel(CacheLabel(state.range(0)));
}
BENCHMARK(BM_NewToFirstPlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The reference: the same 104 files through the game's readers, one after another on one thread.
void BM_DecodePlayPictures(benchmark::State& state) {
    const std::vector<std::string> paths = PlayPictures();
    int64_t bytes = 0;
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            EvictPlayFiles();
            state.ResumeTiming();
        }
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
    state.SetLabel(CacheLabel(state.range(0)));
}
BENCHMARK(BM_DecodePlayPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The upload share: the decoded pictures handed to GL as LoadTexture does, into new textures
// each round. Argument 1 widens the three-channel pictures to RGBA first (untimed), as the play
// state's loader does on its decoding threads.
void BM_UploadPlayPictures(benchmark::State& state) {
    const bool widen = state.range(0) != 0;
    std::vector<Image*> images;
    for (const std::string& path : PlayPictures()) images.push_back(ReadPicture(path.c_str()));
    std::vector<GLuint> names(images.size());
    std::vector<Image*> copies(images.size());
    int64_t bytes = 0;
    for (auto _ : state) {
        // UploadTexture destroys what it uploads, so each round uploads fresh copies, made untimed.
        state.PauseTiming();
        for (size_t i = 0; i < images.size(); ++i) copies[i] = Copy(images[i], widen);
        state.ResumeTiming();
        for (size_t i = 0; i < images.size(); ++i) {
            bytes += static_cast<int64_t>(copies[i]->width) * copies[i]->height * copies[i]->components;
            UploadTexture(&names[i], copies[i]);
        }
        glFinish();
        state.PauseTiming();
        glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
        state.ResumeTiming();
    }
    for (Image* image : images) DestroyImage(image);
    state.SetBytesProcessed(bytes);
    state.SetLabel(widen ? "RGB widened to RGBA" : "as read");
}
BENCHMARK(BM_UploadPlayPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

double ProcessCpuMilliseconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A counter that moves 10 ms on every read, so that setting up a late game costs no waiting.
int64_t fastCounter = 0;
bool FastCounter(int64_t* counts) {
    *counts = fastCounter += 10000;
    return true;
}
bool FastFrequency(int64_t* countsPerSecond) {
    *countsPerSecond = 1000000;
    return true;
}
uint32_t FixedMilliseconds() { return 79; }

enum Scene : int64_t { kFirstTick, kStandingThousandTicks, kThirdStorey, kGroundFloor };

// Seed 79 and the scripted player, who wins it at tick 4737: at tick 3000 he is on the third
// storey from the bottom, at 4500 on the ground floor with every floor above him burning.
PlayState* PlayUntil(Scene scene) {
    playOptions.seedGiven = true;
    playOptions.seed = 79;
    SetClockSource(ClockSource{FastCounter, FastFrequency, FixedMilliseconds});
    PlayState* play = new PlayState();
    play->update(TickInput{});
    testworld::ScriptedPlayer player;
    const int32_t ticks[] = {1, 1001, 3000, 4500};
    while (play->world.tick < ticks[scene]) {
        play->update(scene >= kThirdStorey ? player.press(play->world.hero) : TickInput{});
    }
    ResetClockSource();
    playOptions = PlayOptions();
    return play;
}

// 1000 paced ticks on the real clock; with frames, each tick is followed by a drawn frame, as
// the idle and display callbacks alternate in the game. Argument: the scene it starts from;
// from the ground floor the scripted player goes on to his win and the world then stands.
void TickPacing(benchmark::State& state, bool frames) {
    std::vector<double> intervals;
    for (auto _ : state) {
        state.PauseTiming();
        PlayState* play = PlayUntil(static_cast<Scene>(state.range(0)));
        testworld::ScriptedPlayer player;
        state.ResumeTiming();
        intervals.clear();
        int64_t frequency = 1;
        ReadHighResFrequency(&frequency);
        // The state was set up on the fast clock: pace from here on with the real one.
        ReadHighResFrequency(&play->counterFrequency);
        ReadHighResCounter(&play->lastTickTime);
        int64_t last = play->lastTickTime;
        for (int i = 0; i < 1000; ++i) {
            play->update(state.range(0) >= kThirdStorey ? player.press(play->world.hero) : TickInput{});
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
BENCHMARK(BM_TickPacing)->Arg(kFirstTick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TickPacingWithFrames)
    ->Arg(kFirstTick)
    ->Arg(kGroundFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// One play frame: clear, 16 tiles, the objects, the HUD, the swap.
void BM_PlayFrame(benchmark::State& state) {
    static const char* const kLabels[] = {"first tick", "1000 ticks standing", "third storey, tick 3000",
                                          "ground floor, tick 4500"};
    PlayState* play = PlayUntil(static_cast<Scene>(state.range(0)));
    // The renderer draws on threads of its own: their time counts too.
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        play->draw();
        glFinish();
    }
    state.counters["cpu_ms_all_threads"] =
        (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(state.iterations());
    int flames = 0;
    for (int floor = 0; floor < kFireFloors; ++floor) {
        for (int slot = 0; slot < kFireSlots; ++slot) flames += play->world.fire.at(floor, slot) ? 1 : 0;
    }
    state.counters["flames_alive"] = flames;
    state.counters["tick"] = play->world.tick;
    state.SetLabel(kLabels[state.range(0)]);
    delete play;
}
BENCHMARK(BM_PlayFrame)
    ->Arg(kFirstTick)
    ->Arg(kStandingThousandTicks)
    ->Arg(kThirdStorey)
    ->Arg(kGroundFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // glibc would otherwise raise its mmap threshold after the first textures are freed and
    // hand the next ones memory already touched; the game's first New gets fresh pages.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    glutInit(&argc, argv);
    InitDisplay(0);
    InitGLState();
    ResizeView(800, 600);
    InitAudio();
    // As the game readies its heaps once its menu shows.
    KeepHeapPages(kPlayTextureBytes);
    KeepThreadHeapPages(PlayPictureThreads(), kPlayDecoderHeapBytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
