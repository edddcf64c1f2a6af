// libFuzzer entry: any byte string as a TGA file held in memory.
#include "gfx/tga_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Pictures declared larger than this are decoded by the same code as small ones but spend the
// run zero-filling memory; the unit tests cover the largest sizes, the fuzzer the shapes.
constexpr size_t kLargestFuzzedPixels = size_t{1} << 20;

size_t DeclaredPixels(const uint8_t* data, size_t size) {
    auto at = [&](size_t i) -> size_t { return i < size ? data[i] : 0; };
    return (at(12) | (at(13) << 8)) * (at(14) | (at(15) << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (DeclaredPixels(data, size) > kLargestFuzzedPixels) return 0;
    Image* image = DecodeTGA(data, size);
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0 || image->width > kTgaMaxSide || image->height > kTgaMaxSide ||
        (image->components != 3 && image->components != 4)) {
        std::abort();
    }
    // The last byte the record claims: the sanitizer stops us if the buffer is any shorter.
    const size_t bytes = static_cast<size_t>(image->width) * image->height * image->components;
    volatile unsigned char last = image->pixels[bytes - 1];
    (void)last;
    DestroyImage(image);
    return 0;
}
