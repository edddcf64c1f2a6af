// Movement one unit at a time against the level's segments and the boxes.
#include "game/actor.h"

#include "game/collision.h"

// Moves the body one unit at a time, with y growing upward, and uses collides as the test for
// every correction. Rising counts airTicks up and falling counts it down, so both steps share one
// speed curve through airDrop.
Actor::Actor(int32_t x, int32_t y, int32_t w, int32_t h, float speed, int32_t jumpPower)
    : jumpPower(jumpPower), speed(speed), body{x, y, w, h}, hitRect{x, y, w, h} {}

// Touching counts as a hit, so a body pushed out of a floor rests one unit clear of it.
bool Actor::collides(const LevelMap* levelMap, Box* const* boxes) const {
    const Segment* segments = levelMap->getSegments();
    const int32_t capacity = levelMap->getCapacity();
    for (int32_t i = 0; i < capacity; ++i) {
        if (SegmentTouchesRect(segments[i], body)) return true;
    }
    for (int i = 0; i < kBoxSlots; ++i) {
        if (boxes[i] != nullptr && RectsOverlap(body, boxes[i]->rect)) return true;
    }
    return false;
}

bool Actor::resolveMove(const LevelMap* levelMap, Box* const* boxes, int32_t direction) {
    bool blocked = false;
    if (!collides(levelMap, boxes)) {
        climbing = false;
    } else {
        body.y += 10;
        if (!collides(levelMap, boxes) && grounded) {
            // Lift by the least amount that frees the body.
            body.y -= 10;
            while (collides(levelMap, boxes)) body.y += 1;
        } else {
            // Too high for a 10-unit step: probe 40 units up, and only from the ground, since
            // climbing clears grounded and then persists until a call starts without contact.
            body.y -= 10;
            body.y += 40;
            if (!collides(levelMap, boxes) && grounded) climbing = true;
            if (!climbing) blocked = true;
            body.y -= 40;
            if (direction == 0) {
                while (collides(levelMap, boxes)) body.x += 1;
            } else {
                while (collides(levelMap, boxes)) body.x -= 1;
            }
        }
    }
    if (climbing) {
        body.y = static_cast<int32_t>(static_cast<float>(body.y) + speed);
        falling = false;
        grounded = false;
    }
    return blocked;
}

// With jumpPower 20, t = 28 gives 3.92, cut to 3, so a rise still gains 1; t = 29 gives 4 and ends
// it.
int32_t Actor::curve(int32_t t) const {
    return static_cast<int32_t>(static_cast<double>(120 - jumpPower) * 0.00005 * t * t);
}

void Actor::riseStep(const LevelMap* levelMap, Box* const* boxes) {
    grounded = false;
    airTicks = airTicks + 1;
    airDrop = curve(airTicks);
    if (airDrop < 4) {
        body.y += 4 - airDrop;
    } else {
        jumping = false;
        falling = true;
    }
    if (collides(levelMap, boxes)) {
        while (collides(levelMap, boxes)) body.y -= 1;
        jumping = false;
        falling = true;
    }
}

int32_t Actor::fallStep(const LevelMap* levelMap, Box* const* boxes) {
    int32_t gap = 0;
    airTicks = airTicks - 1;
    // Below zero airDrop keeps its last value, so the fall speed stops changing.
    if (airTicks >= 0) airDrop = curve(airTicks);
    if (body.y - (4 - airDrop) > 0) {
        body.y -= 4 - airDrop;
    } else {
        falling = false;
    }
    if (collides(levelMap, boxes)) {
        grounded = true;
        falling = false;
        while (collides(levelMap, boxes)) body.y += 1;
        // A fall that starts without a jump enters the curve here, already moving.
        airTicks = 20;
        return 0;
    }
    jumpArmed = false;
    grounded = false;
    // Measure the free drop below, then put the body back.
    while (!collides(levelMap, boxes) && gap < 100) {
        gap += 1;
        body.y -= 1;
    }
    body.y += gap;
    return gap;
}
