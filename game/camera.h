// The view translation added to world coordinates before drawing.
#pragma once
#include "game/level_map.h"
#include "game/rect.h"

class Camera {
public:
    Camera();

    float getX() const { return x; }
    float getY() const { return y; }
    void setX(float value) { x = value; }
    void setY(float value) { y = value; }

    // Keeps the body's lower-left corner inside the screen window 300..420 x 150..290, then
    // keeps the view inside the level's bounds.
    void follow(Rect body, const LevelMap& levelMap);

    float x;
    float y;
};
