// How long the asset generator takes: the whole set on one thread and on every core (target:
// 1.5 s on four cores or more, 3x the one-thread time) and its biggest parts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "tools/asset_generator.h"
#include "tools/building_painter.h"
#include "tools/door_painter.h"
#include "tools/flame_painter.h"
#include "tools/hero_animation.h"
#include "tools/hero_painter.h"
#include "tools/level_layout.h"
#include "tools/parallel_for.h"

namespace {
void BM_WholeSet(benchmark::State& state) {
    char pattern[] = "/tmp/velmor-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    for (auto _ : state) benchmark::DoNotOptimize(AssetGenerator().writeAll(dir, static_cast<int>(state.range(0))));
    if (std::system(("rm -rf '" + dir + "'").c_str()) != 0) state.SkipWithError("cleanup failed");
}
// Argument: threads.
BENCHMARK(BM_WholeSet)->Arg(1)->Arg(AllCores())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Building(benchmark::State& state) {
    LevelLayout layout;
    const std::string bold = AssetGenerator().boldFont();
    for (auto _ : state) {
        Canvas c = BuildingPainter::paint(layout, bold);
        benchmark::DoNotOptimize(c.at(0, 0));
    }
}
BENCHMARK(BM_Building)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tile row of the building, as the generator paints it on one thread: the longest single
// task of the set, so no run on any number of cores ends before it. Argument: the tile row.
void BM_BuildingBand(benchmark::State& state) {
    LevelLayout layout;
    const std::string bold = AssetGenerator().boldFont();
    constexpr int kRows = BuildingPainter::kSize / 4;
    for (auto _ : state) {
        Canvas c = BuildingPainter::paintRows(layout, bold, static_cast<int>(state.range(0)) * kRows, kRows);
        benchmark::DoNotOptimize(c.at(0, 0));
    }
}
BENCHMARK(BM_BuildingBand)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// One picture of an animation per iteration, round and round its count of pictures.
template <typename Paint>
void Frames(benchmark::State& state, int count, Paint paint) {
    int i = 0;
    for (auto _ : state) {
        Canvas c = paint(i++ % count);
        benchmark::DoNotOptimize(c.at(0, 0));
    }
}

void BM_HeroFrame(benchmark::State& state) {
    Frames(state, HeroAnimation::kRun, [](int i) { return HeroPainter::paint(HeroAnimation::run(i)); });
}
BENCHMARK(BM_HeroFrame)->Unit(benchmark::kMillisecond);

void BM_FlameFrame(benchmark::State& state) { Frames(state, FlamePainter::kFrames, &FlamePainter::paint); }
BENCHMARK(BM_FlameFrame)->Unit(benchmark::kMillisecond);

void BM_DoorFrame(benchmark::State& state) { Frames(state, DoorPainter::kFrames, &DoorPainter::paint); }
BENCHMARK(BM_DoorFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
