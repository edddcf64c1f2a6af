// Assist mode's debris warnings. The dust: 128 x 128 over a 96 x 120 quad whose top edge is the
// ceiling and whose columns 21..75 are the chunk's, crumbs and a grey haze trickling from a
// crack there, more and lower as the drop nears; picture stage * phases + phase, the phases
// loop the fall of the crumbs. The floor mark: 128 x 32 over a 96 x 24 quad with the floor line
// at quad y 8, a warm glow round a dark landing spot under the column, stronger with each level.
#pragma once
#include "game/assist_layout.h"
#include "tools/canvas.h"

class DebrisWarningPainter {
public:
    static constexpr int kDustPictureWidth = 128, kDustPictureHeight = 128;
    static constexpr float kDustQuadWidth = kDustWidth, kDustQuadHeight = kDustHeight;  // the layout's quad
    static constexpr int kMarkWidth = 128, kMarkHeight = 32;
    static constexpr float kMarkQuadWidth = kDebrisMarkWidth, kMarkQuadHeight = kDebrisMarkHeight;
    static constexpr float kColumnX0 = kDebrisCueLeft, kColumnX1 = kDebrisCueLeft + kChunkSprite.bodyWidth;
    static constexpr float kMarkFloorY = kDebrisMarkFloorY;

    static Canvas dust(int frame);
    static Canvas mark(int level);
};
