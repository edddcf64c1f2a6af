// Writes a canvas as an 8-bit RGBA PNG through libpng, top row first.
#pragma once
#include <string>

#include "tools/canvas.h"

class PngWriter {
public:
    // False when the file cannot be written.
    static bool write(const std::string& path, const Canvas& canvas);
};
