// One pass over the alpha bytes at load.
#include "gfx/alpha_bounds.h"

#include <algorithm>

#include "gfx/image.h"

AlphaBounds::AlphaBounds(const Image& image) : width_(image.width), height_(image.height) {
    if (width_ <= 0 || height_ <= 0) {
        width_ = height_ = 0;
        return;
    }
    const int32_t stride = image.components;
    if (stride != 2 && stride != 4) {
        left_ = firstRow_ = 0;
        right_ = width_ - 1;
        lastRow_ = height_ - 1;
        return;
    }
    left_ = width_;
    firstRow_ = height_;
    for (int32_t y = 0; y < height_; ++y) {
        const unsigned char* alpha = image.pixels + static_cast<size_t>(y) * width_ * stride + (stride - 1);
        const auto shows = [&](int32_t x) { return alpha[static_cast<size_t>(x) * stride] != 0; };
        // From each end inwards to the first texel that shows: a sprite's row is read only over
        // its transparent margins.
        int32_t first = 0;
        while (first < width_ && !shows(first)) ++first;
        if (first == width_) continue;
        int32_t last = width_ - 1;
        while (!shows(last)) --last;
        left_ = std::min(left_, first);
        right_ = std::max(right_, last);
        firstRow_ = std::min(firstRow_, y);
        lastRow_ = y;
    }
    if (right_ < 0) left_ = 0, firstRow_ = 0;
}
