// Assist mode's debris warnings. The dust: 128 x 128 over a 96 x 120 quad whose top edge is the
// ceiling and whose columns 21..75 are the chunk's, crumbs and a grey haze trickling from a
// crack there, more and lower as the drop nears; picture stage * phases + phase, the phases
// loop the fall of the crumbs. The floor mark: 128 x 32 over a 96 x 24 quad with the floor line
// at quad y 8, a warm glow round a dark landing spot under the column, stronger with each level.
#pragma once
#include "tools/canvas.h"

class DebrisWarningPainter {
public:
    static constexpr int kDustWidth = 128, kDustHeight = 128;
    static constexpr float kDustQuadWidth = 96, kDustQuadHeight = 120;
    static constexpr int kMarkWidth = 128, kMarkHeight = 32;
    static constexpr float kMarkQuadWidth = 96, kMarkQuadHeight = 24;
    static constexpr float kColumnX0 = 21, kColumnX1 = 75;  // the chunk, in both quads
    static constexpr float kMarkFloorY = 8;

    static Canvas dust(int frame);
    static Canvas mark(int level);
};
