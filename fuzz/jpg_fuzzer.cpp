// libFuzzer entry: any byte string as a JPEG file through LoadJPG, fatal errors included.
#include "gfx/jpg_reader.h"
#include "gfx/picture_limit.h"

#include "fuzz/fuzz_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Returning makes LoadJPG clean up and give null, where the game would end with status 1.
void KeepFuzzing() {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFile file(".jpg");
    SetJpgFatalHandler(KeepFuzzing);
    Image* image = LoadJPG(file.write(data, size));
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > kLargestPictureSide ||
        image->height > kLargestPictureSide || image->components < 1 || image->components > 4 || !image->pixels) {
        std::abort();
    }
    const size_t bytes = static_cast<size_t>(image->width) * image->height * image->components;
    volatile unsigned char last = image->pixels[bytes - 1];
    (void)last;
    DestroyImage(image);
    return 0;
}
