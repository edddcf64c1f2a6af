// The base of every rectangle-bodied world object (boxes, doors, debris chunks, flames).
#pragma once
#include "game/rect.h"

class Entity {
public:
    Entity(int32_t x, int32_t y, int32_t w, int32_t h) : rect{x, y, w, h} {}

    void setRect(int32_t x, int32_t y, int32_t w, int32_t h) { rect = Rect{x, y, w, h}; }
    Rect getRect() const { return rect; }

    Rect rect;
};
