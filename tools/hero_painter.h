// Draws the hero from a pose: limbs as shaded capsules with a dark outline, facing right,
// on the 95 x 190 quad of the game (texture 128 x 256). The feet of a grounded pose stand
// on the body's bottom edge, 27 units above the quad's bottom.
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"
#include "tools/hero_pose.h"

class HeroPainter {
public:
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = kHeroSprite.width, kQuadHeight = kHeroSprite.height;
    static constexpr float kGroundY = kHeroSprite.bodyY;  // body bottom within the quad

    static Canvas paint(const HeroPose& pose);
};
