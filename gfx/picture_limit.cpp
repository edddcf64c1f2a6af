// The bound is atomic because pictures may be decoded away from the thread that holds GL.
#include "gfx/picture_limit.h"

#include <atomic>

namespace {

std::atomic<int> largestSide{kLargestPictureSide};

}  // namespace

int LargestPictureSide() { return largestSide.load(std::memory_order_relaxed); }

void SetLargestPictureSide(int side) {
    largestSide.store(side > 0 && side < kLargestPictureSide ? side : kLargestPictureSide, std::memory_order_relaxed);
}
