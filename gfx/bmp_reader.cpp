// BMP through the platform reader, which hands over its pixel rows.
#include "gfx/bmp_reader.h"

#include "gfx/picture_limit.h"
#include "platform/bmp_file.h"
#include "platform/regular_file.h"

#include <cstdio>
#include <new>

Image* LoadBMP(const char* path) {
    uint64_t size = 0;
    FILE* file = OpenRegularStream(path, &size);
    if (!file) {
        std::fprintf(stderr, "Unable to load BMP File!: %s\n", path);
        std::fflush(stderr);
        return nullptr;
    }

    BmpPixels bmp;
    const bool read = ReadBmpFile(file, size, LargestPictureSide(), &bmp);
    std::fclose(file);
    // What the platform reader refuses, a lying header included, is its own to report.
    if (!read) return nullptr;
    Image* image = new (std::nothrow) Image{3, bmp.width, bmp.height, bmp.rgb};
    if (!image) delete[] bmp.rgb;
    return image;
}
