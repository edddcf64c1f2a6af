// The smallest rectangle of texels that holds every texel of a picture whose alpha is not zero:
// outside it, a quad drawn with the picture changes nothing under blending or alpha test.
#pragma once
#include <cstdint>

struct Image;

class AlphaBounds {
public:
    // Knows no picture: nothing may be left out.
    AlphaBounds() = default;
    // Read from the decoded pixels; a picture without an alpha channel shows every texel.
    explicit AlphaBounds(const Image& image);

    bool known() const { return width_ > 0; }
    // False when every texel's alpha is zero.
    bool shows() const { return left_ <= right_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Inclusive texel columns and rows; rows count from the picture's first row in memory.
    int32_t left() const { return left_; }
    int32_t right() const { return right_; }
    int32_t firstRow() const { return firstRow_; }
    int32_t lastRow() const { return lastRow_; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t left_ = 0, right_ = -1, firstRow_ = 0, lastRow_ = -1;
};
