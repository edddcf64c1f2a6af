// libFuzzer entry: any byte string as a TGA file, decoded from memory and read through LoadTGA.
#include "gfx/picture_limit.h"
#include "gfx/tga_reader.h"

#include "fuzz/fuzz_file.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The shape every image must have; the sanitizer stops us if the buffer is shorter than claimed.
void CheckImage(const Image* image) {
    if (image->width <= 0 || image->height <= 0 || image->width > kLargestPictureSide ||
        image->height > kLargestPictureSide || (image->components != 3 && image->components != 4)) {
        std::abort();
    }
    const size_t bytes = static_cast<size_t>(image->width) * image->height * image->components;
    volatile unsigned char last = image->pixels[bytes - 1];
    (void)last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFile file(".tga");
    Image* fromMemory = DecodeTGA(data, size);
    Image* fromFile = LoadTGA(file.write(data, size));
    // The file reader and the decoder must agree on every input.
    if ((fromMemory == nullptr) != (fromFile == nullptr)) std::abort();
    if (fromMemory) {
        CheckImage(fromMemory);
        CheckImage(fromFile);
        const size_t bytes = static_cast<size_t>(fromMemory->width) * fromMemory->height * fromMemory->components;
        if (fromFile->width != fromMemory->width || fromFile->height != fromMemory->height ||
            fromFile->components != fromMemory->components ||
            std::memcmp(fromFile->pixels, fromMemory->pixels, bytes) != 0) {
            std::abort();
        }
    }
    DestroyImage(fromMemory);
    DestroyImage(fromFile);
    return 0;
}
