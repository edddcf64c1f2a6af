// The moving body of the hero and its movement against the level's segments and the boxes.
#pragma once
#include <cstdint>

#include "game/box.h"
#include "game/level_map.h"
#include "game/rect.h"

class Actor {
public:
    Actor(int32_t x, int32_t y, int32_t w, int32_t h, float speed, int32_t jumpPower);

    // True when the body touches any segment of the level or any box (boxes: kBoxSlots
    // entries, null slots skipped).
    bool collides(const LevelMap* levelMap, Box* const* boxes) const;
    // Resolves a sideways move just made (direction 0 left, 1 right): steps up low
    // obstacles, climbs middle ones, pushes back from the rest. Returns whether blocked.
    bool resolveMove(const LevelMap* levelMap, Box* const* boxes, int32_t direction);
    // One tick of the rising part of a jump.
    void riseStep(const LevelMap* levelMap, Box* const* boxes);
    // One tick of falling; returns the free drop below the body, 0 to 100.
    int32_t fallStep(const LevelMap* levelMap, Box* const* boxes);

    // The jump-and-fall curve at time t.
    int32_t curve(int32_t t) const;

    uint32_t frame = 0;
    int32_t facing = 1;  // 0 right, 1 left
    bool jumpArmed = false;
    bool jumping = false;
    bool falling = true;
    bool walking = false;
    bool crouching = false;
    bool hurt = false;
    bool climbing = false;
    bool grounded = false;
    int32_t jumpPower;
    int32_t airTicks = 20;
    int32_t airDrop = 0;
    int32_t health = 100;
    bool dead = false;
    float speed;
    Rect body;
    Rect hitRect;
};
