// The 18 pictures of a door exploding, 128 x 256 over the 80 x 160 door quad, the door
// itself at quad (3..78, 12..147): it bulges with light in its cracks (0-3), bursts into a
// fireball with flying splinters (4-8), the fireball spreads and fades (9-13), and smoke
// and embers thin out to nothing (14-17).
#pragma once
#include "game/sprite_layout.h"
#include "tools/canvas.h"

class DoorPainter {
public:
    static constexpr int kFrames = kDoorFrames;
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = kDoorSprite.width, kQuadHeight = kDoorSprite.height;
    static constexpr float kDoorX0 = kDoorSprite.bodyX, kDoorY0 = kDoorSprite.bodyY;
    static constexpr float kDoorWidth = kDoorSprite.bodyWidth, kDoorHeight = kDoorSprite.bodyHeight;

    static Canvas paint(int frame);
    // The intact door alone, in quad units on a canvas whose view the caller has set;
    // the background painter uses it for every door place.
    static void paintDoor(Canvas& c, float x0, float y0, float bulge, float glow);
};
