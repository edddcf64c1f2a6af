// One play-through's world, without pictures or sounds: the level, the hero, the camera, the
// boxes, doors and debris and the fire, from their start values, advanced one tick at a time
// in the order the rules give. A play-through, the tests and the benchmarks all run this one.
#pragma once
#include <cstdint>

#include "game/box.h"
#include "game/camera.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/level1.h"
#include "game/sprite_layout.h"
#include "input/tick_input.h"

// What one tick did that the world's owner shows or plays.
struct TickEvents {
    bool stepSound = false;  // a footfall of the walk
    bool hitSound = false;  // the hero was struck and shows the hurt picture
    bool explosionSound = false;  // a door began to burst
    bool fireLoopHalts = false;  // the play-through has ended: the world stood still
    int32_t healthLost = 0;  // what the hazards took in this tick
    bool died = false;  // this tick ended the play-through, one way or the other
    bool won = false;
};

class World {
public:
    // The start: the hero on the top floor, the camera at 0, 0, every slot empty and the first
    // flames lit; the flames draw their pictures from rand() as it stands.
    World();
    // Deletes whatever the slots hold.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Seeds rand() and lays out the boxes, doors and debris, in that order; done once the fire
    // is lit, as a New does.
    void place(uint32_t seed);

    // One tick: the tick count goes on; then, until the hero is dead or has won, his update with
    // these keys and the hazards' contact, every door, every debris point and the fire. Empty
    // slots are skipped.
    TickEvents advance(const TickInput& input);

    // The hero is dead or has won: nothing moves any more.
    bool ended() const { return hero.dead || hero.won; }

    Level1 level{0, 0, 2048, 2048, 4, 4};  // 4 x 4 background tiles of 512
    Camera camera;
    Hero hero{500, 1777, kHeroSprite.bodyWidth, kHeroSprite.bodyHeight, 3.0f, 0};
    FireGrid fire;
    Box* boxes[kBoxSlots] = {};
    ExplodingDoor* doors[kDoorSlots] = {};
    FallingDebris* debris[kDebrisSlots] = {};
    int32_t tick = 0;  // ticks done: 0 at the start, 1 during the first advance
};
