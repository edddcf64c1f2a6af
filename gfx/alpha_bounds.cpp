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
        for (int32_t x = 0; x < width_; ++x) {
            if (alpha[static_cast<size_t>(x) * stride] == 0) continue;
            left_ = std::min(left_, x);
            right_ = std::max(right_, x);
            firstRow_ = std::min(firstRow_, y);
            lastRow_ = y;
        }
    }
    if (right_ < 0) left_ = 0, firstRow_ = 0;
}
