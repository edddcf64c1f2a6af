// A float RGBA picture with y growing upwards (row 0 is the bottom), drawn in "units".
// A view maps units to pixels, so painters work in the game's quad or world units.
#pragma once
#include <functional>
#include <vector>

#include "tools/color.h"
#include "tools/mask.h"
#include "tools/shape.h"

class Canvas {
public:
    using Paint = std::function<Color(float, float)>;

    // A transparent picture; one unit is one pixel until setView says otherwise.
    Canvas(int width, int height);
    // A band of a taller picture: only rows firstRow to firstRow + rowCount - 1 are kept, paints
    // elsewhere are dropped and read back transparent. For paints that read nothing but their
    // own pixel and their own arguments, each band holds exactly the rows of the whole picture.
    Canvas(int width, int height, int firstRow, int rowCount);

    // pixel = (unit - origin) * pixelsPerUnit, on each axis.
    void setView(float pixelsPerUnitX, float pixelsPerUnitY, float originX = 0, float originY = 0);

    // Composites a straight colour over the picture inside the shape, edges anti-aliased
    // over `soft` pixels (larger values give blurred edges).
    void fill(const Shape& shape, const Color& color, float soft = 1.0f);
    // Like fill, but the colour comes from a function of the unit position.
    void fill(const Shape& shape, const Paint& paint, float soft = 1.0f);
    // Paints every pixel whose centre lies in the unit rectangle, no edge smoothing.
    void paintRect(float x0, float y0, float x1, float y1, const Paint& paint);

    // Composites one straight colour over pixel (x, y) with the given coverage.
    void blend(int x, int y, const Color& color, float coverage = 1.0f);
    // Composites a mask, its origin at pixel (x, y), coloured by paint (unit position).
    void stamp(const Mask& mask, int x, int y, const Paint& paint);
    void stamp(const Mask& mask, int x, int y, const Color& color);
    // Ramps alpha down to zero over the outermost pixels, so a sprite's surroundings stay clear.
    void clearEdges(float pixels);
    // A copy of the pixel rectangle from (x, y), width w and height h; one unit per pixel.
    Canvas crop(int x, int y, int w, int h) const;

    // Straight colour of a pixel; transparent outside the picture.
    Color at(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }
    float unitX(float px) const { return px / scaleX_ + originX_; }
    float unitY(float py) const { return py / scaleY_ + originY_; }
    float pixelX(float ux) const { return (ux - originX_) * scaleX_; }
    float pixelY(float uy) const { return (uy - originY_) * scaleY_; }

private:
    struct Premultiplied {
        float r, g, b, a;
    };
    bool kept(int x, int y) const { return x >= 0 && x < width_ && y >= keptFrom_ && y < keptTo_; }
    Premultiplied& pixel(int x, int y) { return pixels_[static_cast<size_t>(y - keptFrom_) * width_ + x]; }
    const Premultiplied& pixel(int x, int y) const { return pixels_[static_cast<size_t>(y - keptFrom_) * width_ + x]; }
    template <typename Coverage>
    void cover(float minX, float minY, float maxX, float maxY, Coverage coverage, const Paint& paint);

    int width_;
    int height_;
    float scaleX_ = 1, scaleY_ = 1, originX_ = 0, originY_ = 0;
    int keptFrom_, keptTo_;  // the rows kept: keptFrom_ to keptTo_ - 1
    std::vector<Premultiplied> pixels_;
};
