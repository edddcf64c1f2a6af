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

    // The whole picture; boldFont is used for the exit sign.
    static Canvas paint(const LevelLayout& layout, const std::string& boldFont);
    // Only rows firstRow to firstRow + rowCount - 1 of the same picture (a band, see Canvas):
    // bands painted apart, on any threads, hold the same pixels as paint's.
    static Canvas paintRows(const LevelLayout& layout, const std::string& boldFont, int firstRow, int rowCount);
};
