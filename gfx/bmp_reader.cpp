// BMP through the platform reader, which hands over its pixel rows.
#include "gfx/bmp_reader.h"

#include "gfx/reader_log.h"
#include "platform/bmp_file.h"

#include <cstdio>

Image* LoadBMP(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        ReaderLog::failure("Unable to load BMP File!: ", path);
        return nullptr;
    }
    std::fclose(file);

    BmpPixels bmp;
    if (!ReadBmpFile(path, &bmp)) return nullptr;
    return new Image{3, bmp.width, bmp.height, bmp.rgb};
}
