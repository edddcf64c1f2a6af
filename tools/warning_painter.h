// The assist mode's warning over an armed door, 128 x 256 over the 80 x 160 door quad with the
// door at quad (3..78, 12..147), like the explosion pictures: smoke curling out of the gap under
// the door and orange light flickering along its edges. Picture stage * phases + phase; the
// smoke and the light grow with the stage, the phases loop the curling and the flicker.
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"

class WarningPainter {
public:
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = kDoorSprite.width, kQuadHeight = kDoorSprite.height;

    static Canvas paint(int frame);
};
