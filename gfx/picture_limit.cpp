// The display's bound is atomic because pictures may be decoded away from the thread that holds
// GL; the bound of a use is thread-local, set by whoever reads the picture for that use.
#include "gfx/picture_limit.h"

#include <atomic>

namespace {

std::atomic<int> largestSide{kLargestPictureSide};
thread_local PictureBound useBound{kLargestPictureSide, kLargestPictureSide};

}  // namespace

int LargestPictureSide() { return largestSide.load(std::memory_order_relaxed); }

void SetLargestPictureSide(int side) {
    largestSide.store(side > 0 && side < kLargestPictureSide ? side : kLargestPictureSide, std::memory_order_relaxed);
}

PictureBoundScope::PictureBoundScope(PictureBound bound) : previous_(useBound) { useBound = bound; }

PictureBoundScope::~PictureBoundScope() { useBound = previous_; }

bool PictureFits(uint64_t width, uint64_t height) {
    const uint64_t largest = static_cast<uint64_t>(LargestPictureSide());
    return width >= 1 && height >= 1 && width <= largest && height <= largest &&
           width <= static_cast<uint64_t>(useBound.width) && height <= static_cast<uint64_t>(useBound.height);
}
