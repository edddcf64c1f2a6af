// The 18 pictures of a door exploding, 128 x 256 over the 80 x 160 door quad, the door
// itself at quad (3..78, 12..147): it bulges with light in its cracks (0-3), bursts into a
// fireball with flying splinters (4-8), the fireball spreads and fades (9-13), and smoke
// and embers thin out to nothing (14-17).
#pragma once
#include "tools/canvas.h"

class DoorPainter {
public:
    static constexpr int kFrames = 18;
    static constexpr int kWidth = 128, kHeight = 256;
    static constexpr float kQuadWidth = 80, kQuadHeight = 160;
    static constexpr float kDoorX0 = 3, kDoorY0 = 12, kDoorWidth = 75, kDoorHeight = 135;

    static Canvas paint(int frame);
    // The intact door alone, in quad units on a canvas whose view the caller has set;
    // the background painter uses it for every door place.
    static void paintDoor(Canvas& c, float x0, float y0, float bulge, float glow);
};
