// A coverage map (0..1 per pixel, row 0 at the bottom), for glyphs and their outlines.
#pragma once
#include <vector>

class Mask {
public:
    Mask() = default;
    Mask(int width, int height);

    float at(int x, int y) const;
    void set(int x, int y, float v);
    // Coverage spread over a disc of the radius in pixels: an outline when drawn under the original.
    Mask dilated(float radius) const;
    // The same map cut down to the pixels that hold coverage; the origin moves along.
    Mask trimmed() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // Where the pen origin (the baseline's start) lies within the map, in pixels.
    int originX = 0;
    int originY = 0;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};
