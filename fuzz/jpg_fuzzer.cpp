// libFuzzer entry: any byte string as a JPEG file through LoadJPG, fatal errors included.
#include "gfx/jpg_reader.h"
#include "gfx/picture_limit.h"

#include "fuzz/fuzz_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A frame header may honestly declare 16384 x 16384 in a few bytes, and libjpeg then pads the
// missing data: 768 MB a run. A lower bound keeps runs fast and the refusal path in reach.
constexpr int kLargestFuzzedSide = 2048;

// Returning makes LoadJPG clean up and give null, where the game would end with status 1.
void KeepFuzzing() {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetJpgFatalHandler(KeepFuzzing);
    SetLargestPictureSide(kLargestFuzzedSide);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFile file(".jpg");
    Image* image = LoadJPG(file.write(data, size));
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > kLargestFuzzedSide ||
        image->height > kLargestFuzzedSide || image->components < 1 || image->components > 4 || !image->pixels) {
        std::abort();
    }
    const size_t bytes = static_cast<size_t>(image->width) * image->height * image->components;
    volatile unsigned char last = image->pixels[bytes - 1];
    (void)last;
    DestroyImage(image);
    return 0;
}
