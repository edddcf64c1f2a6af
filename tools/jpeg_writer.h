// Writes a canvas as a colour JPEG through libjpeg, top row first; alpha is dropped
// (the picture is laid over black).
#pragma once
#include <string>

#include "tools/canvas.h"

class JpegWriter {
public:
    // False when the file cannot be written.
    static bool write(const std::string& path, const Canvas& canvas, int quality = 90);
};
