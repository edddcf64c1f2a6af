// Covers the pixels under a shape's bounds, sampled at pixel centres, and blends premultiplied colour by coverage.
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

// Blends shapes, rectangles and glyph masks into premultiplied pixels, of which only a band of
// rows may be held. fill and paintRect give cover a coverage function; cover visits the pixels in
// reach and, like stamp, passes each to blend. Row numbers remain those of the full picture, so
// the same drawing calls work on any band. setView affects only later drawing, so it belongs
// before the first shape.
Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

// A band reaching past the picture is cut: height 100, firstRow 90 and rowCount 20 keep rows 90 to
// 99. A negative count keeps none. pixels_ is sized from the two limits, so they must be declared
// before it in the class.
Canvas::Canvas(int width, int height, int firstRow, int rowCount)
    : width_(width),
      height_(height),
      keptFrom_(std::clamp(firstRow, 0, height)),
      keptTo_(std::clamp(firstRow + rowCount, keptFrom_, height)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(keptTo_ - keptFrom_), Premultiplied{0, 0, 0, 0}) {}

void Canvas::setView(float pixelsPerUnitX, float pixelsPerUnitY, float originX, float originY) {
    scaleX_ = pixelsPerUnitX;
    scaleY_ = pixelsPerUnitY;
    originX_ = originX;
    originY_ = originY;
}

// Bounds are widened by 2 pixels and clipped to the kept rows; coverage decides what is really
// touched.
template <typename Coverage>
void Canvas::cover(float minX, float minY, float maxX, float maxY, Coverage coverage, const Paint& paint) {
    int x0 = std::max(0, static_cast<int>(std::floor(pixelX(minX))) - 2);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(pixelX(maxX))) + 2);
    int y0 = std::max(keptFrom_, static_cast<int>(std::floor(pixelY(minY))) - 2);
    int y1 = std::min(keptTo_ - 1, static_cast<int>(std::ceil(pixelY(maxY))) + 2);
    for (int y = y0; y <= y1; ++y) {
        float uy = unitY(y + 0.5f);
        for (int x = x0; x <= x1; ++x) {
            float ux = unitX(x + 0.5f);
            float c = coverage(ux, uy);
            if (c <= 0.0f) continue;
            blend(x, y, paint(ux, uy), c);
        }
    }
}

void Canvas::fill(const Shape& shape, const Color& color, float soft) {
    fill(
        shape, [color](float, float) { return color; }, soft);
}

// The shape's distance is negative inside. With soft 4 at scale 1, coverage is 1 from 2 pixels
// inside, 0.5 on the edge and 0 from 2 outside. soft is a divisor, so it must be above 0.
void Canvas::fill(const Shape& shape, const Paint& paint, float soft) {
    float scale = std::min(scaleX_, scaleY_);
    float margin = soft / scale;
    cover(
        shape.minX() - margin, shape.minY() - margin, shape.maxX() + margin, shape.maxY() + margin,
        [&](float ux, float uy) { return std::clamp(0.5f - shape.distance(ux, uy) * scale / soft, 0.0f, 1.0f); },
        paint);
}

// The far sides are excluded, so rectangles sharing an edge do not paint a pixel twice.
void Canvas::paintRect(float x0, float y0, float x1, float y1, const Paint& paint) {
    cover(
        x0, y0, x1, y1, [&](float ux, float uy) { return (ux >= x0 && ux < x1 && uy >= y0 && uy < y1) ? 1.0f : 0.0f; },
        paint);
}

void Canvas::blend(int x, int y, const Color& color, float coverage) {
    if (!kept(x, y)) return;
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Premultiplied& p = pixel(x, y);
    float keep = 1.0f - a;
    p.r = std::clamp(color.r, 0.0f, 1.0f) * a + p.r * keep;
    p.g = std::clamp(color.g, 0.0f, 1.0f) * a + p.g * keep;
    p.b = std::clamp(color.b, 0.0f, 1.0f) * a + p.b * keep;
    p.a = a + p.a * keep;
}

// Divides the alpha back out, after ruling out zero.
Color Canvas::at(int x, int y) const {
    if (!kept(x, y)) return Color(0, 0, 0, 0);
    const Premultiplied& p = pixel(x, y);
    if (p.a <= 0.0f) return Color(0, 0, 0, 0);
    return Color(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
}

void Canvas::stamp(const Mask& mask, int x, int y, const Color& color) {
    stamp(mask, x, y, [color](float, float) { return color; });
}

void Canvas::stamp(const Mask& mask, int x, int y, const Paint& paint) {
    for (int my = 0; my < mask.height(); ++my) {
        // The mask's origin, not its corner, lands on (x, y).
        const int py = y - mask.originY + my;
        if (py < keptFrom_ || py >= keptTo_) continue;
        for (int mx = 0; mx < mask.width(); ++mx) {
            float v = mask.at(mx, my);
            if (v <= 0.0f) continue;
            int px = x - mask.originX + mx;
            blend(px, py, paint(unitX(px + 0.5f), unitY(py + 0.5f)), v);
        }
    }
}

void Canvas::clearEdges(float pixels) {
    for (int y = keptFrom_; y < keptTo_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Measured to the full picture's border, so a band's own first and last rows do not
            // fade. With pixels = 2 the outermost ring is cleared, the next halved and the rest
            // kept.
            float d = std::min({static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_ - 1 - x),
                                static_cast<float>(height_ - 1 - y)});
            float k = std::clamp(d / pixels, 0.0f, 1.0f);
            if (k >= 1.0f) continue;
            Premultiplied& p = pixel(x, y);
            p.r *= k;
            p.g *= k;
            p.b *= k;
            p.a *= k;
        }
    }
}

// Parts outside the picture or the band come out transparent. The copy does not take over the
// view.
Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (kept(x + i, y + j)) out.pixels_[static_cast<size_t>(j) * w + i] = pixel(x + i, y + j);
    return out;
}
