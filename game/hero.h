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
#include "input/tick_input.h"

class Hero : public Actor {
public:
    Hero(int32_t x, int32_t y, int32_t w, int32_t h, float speed, int32_t jumpPower);

    // One game tick with the keys of `input` (boxes: kBoxSlots entries). Ends with the camera
    // follow and the exit test.
    void update(const TickInput& input, const LevelMap* levelMap, Box* const* boxes, Camera* camera, int32_t tick);

    // Tests the hit rectangle against every exploding door (kDoorSlots), falling chunk
    // (kDebrisSlots) and grown flame; lowers health, sets hurt and dead.
    void checkHazards(ExplodingDoor* const* doors, FireGrid* fireGrid, FallingDebris* const* debris);

    int32_t lastUnhurtTick = 0;
    bool stepSound = false;
    bool hitSound = false;
    bool won = false;

private:
    // UP arms a jump once released on the ground, and starts it when pressed while armed.
    void startJump(const TickInput& input);
    // The rise of a jump, then the fall of every tick that neither rises nor climbs, with
    // their pictures.
    void riseAndFall(const LevelMap* levelMap, Box* const* boxes, int32_t tick);
    // LEFT or RIGHT alone moves the body; a move not blocked walks and may turn the hero.
    void moveSideways(const TickInput& input, const LevelMap* levelMap, Box* const* boxes);
    // The walking and standing pictures, and the step trigger on the walk's footfalls.
    void animate(int32_t tick);
    // The hurt picture and the hit trigger, and the end of the hurt 30 ticks after the hit.
    void sufferHurt(int32_t tick);
};
