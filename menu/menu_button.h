// A rectangular menu button that knows whether the mouse is over it and whether it was clicked.
#pragma once
#include <cstdint>

#include "game/rect.h"

class MenuButton {
public:
    MenuButton(int32_t x, int32_t y, int32_t w, int32_t h);

    // Recomputes both flags from the input state's mouse position and left-button flag.
    void update();

    bool isHovered() const { return hovered; }
    bool isClicked() const { return clicked; }

    Rect rect;  // hit area in view units, y up
    bool hovered;
    bool clicked;
};
