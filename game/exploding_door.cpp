// Trigger, delayed explosion and view shake of one door.
#include "game/exploding_door.h"

#include <cstdlib>

#include "game/collision.h"
#include "game/sprite_layout.h"

ExplodingDoor::ExplodingDoor(int32_t x, int32_t y, int32_t w, int32_t h) : Entity(x, y, w, h) {
    const int32_t e = std::rand() % 250;
    delay = std::rand() % 200 + 30;
    triggerRect = Rect{x - e, y, w + 2 * e, h};
}

void ExplodingDoor::update(Rect body, int32_t tick, Camera* camera) {
    explosionStarted = false;
    if (burnt) return;

    if (!exploding) {
        if (RectsOverlap(body, triggerRect) && !triggered) {
            triggerTick = tick;
            triggered = true;
        }
        if (triggered && tick - triggerTick >= delay) {
            exploding = true;
            explosionStarted = true;
        }
        return;
    }

    if (tick % 5 == 0) frame = frame + 1;
    if (frame >= kDoorFrames) {
        exploding = false;
        burnt = true;
    }
    // Alternating shakes on even ticks, an even number of them, so the view comes back.
    if (tick % 2 == 0 && shakeCount < 30) {
        shakeStep = -shakeStep;
        camera->setX(camera->getX() + static_cast<float>(shakeStep));
        shakeCount = shakeCount + 1;
    }
}
