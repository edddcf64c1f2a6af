// Writes a canvas as a 32-bit BGRA TGA file.
#pragma once
#include <string>

#include "tools/canvas.h"

class TgaWriter {
public:
    enum class Packing { kRaw, kRunLength };  // image type 2 or 10
    enum class Origin { kBottomLeft, kTopLeft };  // row order in the file

    // False when the file cannot be written.
    static bool write(const std::string& path, const Canvas& canvas, Packing packing,
                      Origin origin = Origin::kBottomLeft);
};
