// A play-through's world without pictures or sounds: the level, the camera, the hero, the fire
// and the box, door and debris slots, built and advanced in the game's order.
#pragma once
#include <cstdint>

#include "game/box.h"
#include "game/camera.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/level1.h"

namespace testworld {

class World {
public:
    // The hero at the start, every slot empty, the fire's first flames lit (they draw from rand()).
    World();
    // Deletes whatever the slots hold.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Seeds rand() and lays out the boxes, doors and debris, as a New does once the fire is lit.
    void place(unsigned seed);

    // One tick of a live play-through: the hero's update and hazard contact, then every door,
    // every debris point and the fire. Empty slots are skipped.
    void tick();

    Level1 level{0, 0, 2048, 2048, 4, 4};
    Camera camera;
    Hero hero{500, 1777, 60, 135, 3.0f, 0};
    FireGrid fire;
    Box* boxes[kBoxSlots] = {};
    ExplodingDoor* doors[kDoorSlots] = {};
    FallingDebris* debris[kDebrisSlots] = {};
    int32_t ticks = 0;
};

}  // namespace testworld
