// A door that explodes some random time after the hero comes near it, shaking the view.
#pragma once
#include <cstdint>

#include "game/camera.h"
#include "game/entity.h"
#include "game/rect.h"

constexpr int kDoorSlots = 24;  // 6 rows of 4 columns

class ExplodingDoor : public Entity {
public:
    // Draws the trigger widening, then the delay.
    ExplodingDoor(int32_t x, int32_t y, int32_t w, int32_t h);

    // One tick: arms on the hero's body, explodes after the delay, plays the explosion and
    // shakes the camera while it plays.
    void update(Rect body, int32_t tick, Camera* camera);

    int32_t frame = 0;
    bool exploding = false;
    bool burnt = false;
    bool harmful = true;
    Rect triggerRect;
    int32_t shakeStep = 10;
    int32_t shakeCount = 0;
    bool explosionStarted = false;
    int32_t triggerTick = 0;
    bool triggered = false;
    int32_t delay = 0;
};
