// One whole world tick in the game's order: hero update, hazard contact, 24 doors, 21 debris
// points and a fire grid with every slot lit. The worst case is a hero falling through open
// space, whose fall step runs the full 100-unit probe; the typical case a hero walking a floor.
#include <benchmark/benchmark.h>

#include "game/door_places.h"
#include "game/world.h"

#include <cstdlib>

namespace {

// The most crowded world the tables allow: a box and a debris point in every slot, a door at
// every door place (even the two the game leaves empty), every flame of the fire lit and full grown.
void FillEverySlot(World& world) {
    std::srand(1);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 3; ++column) {
            world.boxes[row * 3 + column] = new Box(670 + 270 * column, 25 + 250 * row, 74, 50, column % 2);
            world.debris[row * 3 + column] = new FallingDebris(500 + 400 * column, 240 + 250 * row);
        }
    }
    for (int row = 0; row < kDoorRows; ++row) {
        for (int column = 0; column < kDoorColumns; ++column) {
            world.doors[row * kDoorColumns + column] =
                new ExplodingDoor(DoorPlaceX(row, column), DoorPlaceY(row), 75, 135);
        }
    }
    for (int floor = 0; floor < kFireFloors; ++floor) {
        for (int slot = 0; slot < kFireSlots; ++slot) {
            Flame*& flame = world.fire.slots[floor * kFireSlots + slot];
            if (flame == nullptr) flame = new Flame(60 + 78 * slot, 1770 - 250 * floor, 80, 140, floor % 2 == 0);
            flame->growing = false;
            flame->scale = 1.0f;
        }
    }
}

// Every iteration starts from the same hero, so each measures the same kind of tick.
void RunTicks(benchmark::State& state, const Hero& start, const TickInput& keys) {
    World world;
    FillEverySlot(world);
    for (auto _ : state) {
        world.hero = start;
        world.advance(keys);
        benchmark::DoNotOptimize(world.hero.body);
    }
}

void BM_WorldTickFalling(benchmark::State& state) {
    // High in the top storey, well over 100 units of free drop below: the probe runs to its end.
    Hero start(1000, 1900, 60, 135, 3.0f, 0);
    start.airTicks = -5;
    RunTicks(state, start, TickInput{});
}
BENCHMARK(BM_WorldTickFalling);

void BM_WorldTickWalking(benchmark::State& state) {
    // Standing on the floor line at 1525 between boxes, walking right.
    Hero start(1080, 1526, 60, 135, 3.0f, 0);
    start.grounded = true;
    start.falling = false;
    start.facing = 0;
    start.frame = 6;
    TickInput right;
    right.right = true;
    RunTicks(state, start, right);
}
BENCHMARK(BM_WorldTickWalking);

}  // namespace

BENCHMARK_MAIN();
