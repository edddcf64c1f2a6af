// The bitmap font: a 256 x 256 grid of 16 x 16 cells, cell (b % 16, b / 16) counted from the
// top left, white glyphs with a dark outline for the printable ASCII codes. Ink stays in
// the left 11 pixels of a cell, since the game advances 10 per character.
#pragma once
#include <string>

#include "tools/canvas.h"

class FontPainter {
public:
    static constexpr int kSize = 256, kCell = 16;
    static constexpr int kInkWidth = 11;

    // Empty when the font file cannot be opened.
    static Canvas paint(const std::string& fontPath);
};
