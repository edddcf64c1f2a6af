// Dilation takes the best coverage within the radius, weighted for a soft edge; trimming drops empty rows and columns.
#include "tools/mask.h"

#include <algorithm>
#include <cmath>

// Stores coverage row by row and derives new masks from it without changing the source. Reads
// outside the map give 0 and writes there are ignored, which lets dilation look past the edges
// unchecked. Derived masks shift their origin with their pixels, so they line up with the source
// when stamped at the same pen position.
Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<size_t>(width) * height, 0.0f) {}

float Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return values_[static_cast<size_t>(y) * width_ + x];
}

void Mask::set(int x, int y, float v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    values_[static_cast<size_t>(y) * width_ + x] = v;
}

Mask Mask::dilated(float radius) const {
    int r = static_cast<int>(std::ceil(radius));
    Mask out(width_ + 2 * r, height_ + 2 * r);
    out.originX = originX + r;
    out.originY = originY + r;
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // With radius 3 the weight is 1 up to distance 2.5, 0.5 at 3 and 0 from 3.5.
                    float w = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    if (w <= 0.0f) continue;
                    // Subtracting r undoes the added margin; taking the maximum instead of a sum
                    // keeps overlapping coverage from building up.
                    best = std::max(best, at(x - r + dx, y - r + dy) * w);
                }
            }
            out.set(x, y, best);
        }
    }
    return out;
}

Mask Mask::trimmed() const {
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y) > 0.0f) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // No covered pixel was found, so the result is an empty 0 x 0 mask.
    if (x1 < 0) return Mask();
    Mask out(x1 - x0 + 1, y1 - y0 + 1);
    out.originX = originX - x0;
    out.originY = originY - y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.set(x - x0, y - y0, at(x, y));
    return out;
}
