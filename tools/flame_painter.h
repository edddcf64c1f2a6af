// The flame loop: 16 pictures of 256 x 256 over the 220 x 190 flame quad, from a heat
// field whose noise scrolls upwards by exactly one period over the loop, so the last
// picture leads back into the first without a seam.
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"

class FlamePainter {
public:
    static constexpr int kFrames = kFlameFrames;
    static constexpr int kSize = 256;
    static constexpr float kQuadWidth = kFlameSprite.width, kQuadHeight = kFlameSprite.height;

    static Canvas paint(int frame);
};
