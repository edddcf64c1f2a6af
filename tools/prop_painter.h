// The small sprites: the two boxes (128 x 128 over 80 x 80, solid at quad (3..77, 16..66)),
// the falling concrete slab (64 x 32, solid at (5..59, 8..24)), the rubble pile
// (128 x 64 over 80 x 40, floor line at quad y 5) and the health icon (64 x 64).
#pragma once
#include "tools/canvas.h"

class PropPainter {
public:
    static Canvas box(int variant);  // 0: wooden crate, 1: cardboard box
    static Canvas slab();
    static Canvas rubble();
    static Canvas health();
};
