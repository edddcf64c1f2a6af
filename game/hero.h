// The character the player steers: keys, movement, animation, sound triggers, the exit and
// the hazards' effect on health.
#pragma once
#include <cstdint>

#include "game/actor.h"
#include "game/box.h"
#include "game/camera.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "game/fire_grid.h"
#include "game/level_map.h"

// Arrow key codes as the input table holds them.
constexpr int kKeyLeft = 100;
constexpr int kKeyUp = 101;
constexpr int kKeyRight = 102;
constexpr int kKeyDown = 103;

class Hero : public Actor {
public:
    Hero(int32_t x, int32_t y, int32_t w, int32_t h, float speed, int32_t jumpPower);

    // One game tick (boxes: kBoxSlots entries). Ends with the camera follow and the exit test.
    void update(const LevelMap* levelMap, Box* const* boxes, Camera* camera, int32_t tick);

    // Tests the hit rectangle against every exploding door (kDoorSlots), falling chunk
    // (kDebrisSlots) and grown flame; lowers health, sets hurt and dead.
    void checkHazards(ExplodingDoor* const* doors, FireGrid* fireGrid, FallingDebris* const* debris);

    // 0 the step sound, 1 the hit sound; any other index is never set.
    bool soundTrigger(int index) const;

    int32_t lastUnhurtTick = 0;
    bool stepSound = false;
    bool hitSound = false;
    bool won = false;
};
