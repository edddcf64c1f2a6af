// libFuzzer entry: any byte string as a BMP file through LoadBMP, the header checks and SDL.
#include "gfx/bmp_reader.h"
#include "gfx/picture_limit.h"

#include "fuzz/fuzz_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFile file(".bmp");
    Image* image = LoadBMP(file.write(data, size));
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > kLargestPictureSide ||
        image->height > kLargestPictureSide || image->components != 3) {
        std::abort();
    }
    const size_t bytes = static_cast<size_t>(image->width) * image->height * 3;
    volatile unsigned char last = image->pixels[bytes - 1];
    (void)last;
    DestroyImage(image);
    return 0;
}
