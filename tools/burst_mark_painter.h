// Assist mode's mark over a burst that can still hurt: 128 x 256 over the 80 x 160 door quad,
// the door at quad (3..78, 12..147) as in the explosion pictures. A hot red rim round the
// doorway with sparks along it; the pictures loop its flicker.
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"

class BurstMarkPainter {
public:
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = kDoorSprite.width, kQuadHeight = kDoorSprite.height;

    static Canvas paint(int frame);
};
