// The assist mode's pictures over a door, 128 x 256 over the 80 x 160 door quad with the door at
// quad (3..78, 12..147), like the explosion pictures. The warning over an armed door: smoke
// curling out of the gap under the door and orange light flickering along its edges; picture
// stage * phases + phase, the smoke and the light grow with the stage, the phases loop the
// curling and the flicker. The mark over a burst that can still hurt: a hot red rim round the
// doorway with sparks along it; the pictures loop its flicker.
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"

class WarningPainter {
public:
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = kDoorSprite.width, kQuadHeight = kDoorSprite.height;

    static Canvas paint(int frame);
    static Canvas burstMark(int frame);
};
