// The level's background: a cross-section of the burning office building, 2048 x 2048
// world units at one pixel per unit, drawn from the level's collision lines so that slabs,
// treads, railings and lamps sit exactly where the hero collides.
#pragma once
#include <string>

#include "tools/canvas.h"
#include "tools/level_layout.h"

class BuildingPainter {
public:
    static constexpr int kSize = static_cast<int>(LevelLayout::kWorld);

    // boldFont is used for the exit sign. The large fills paint their rows on up to `threads`
    // threads; the picture is the same for any count.
    static Canvas paint(const LevelLayout& layout, const std::string& boldFont, int threads = 1);
};
