// The game's icon: a burning office block on a night-blue rounded square, drawn at any of the
// desktop's icon sizes (square, size x size pixels) from one design in 64 x 64 units.
#pragma once
#include "tools/canvas.h"

class IconPainter {
public:
    // The hicolor theme's sizes, smallest first.
    static constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

    static Canvas paint(int size);
};
