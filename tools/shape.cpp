// Each shape is its bounds and a distance function; a polygon uses the nearest edge and an even-odd inside test.
#include "tools/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The bounds are stored as given and not checked against the distance function, so a caller must
// make them enclose the area where it is negative.
Shape::Shape(float minX, float minY, float maxX, float maxY, Distance distance)
    : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY), distance_(std::move(distance)) {}

Shape Shape::circle(float cx, float cy, float radius) {
    return Shape(cx - radius, cy - radius, cx + radius, cy + radius,
                 [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; });
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle approximation: exact on the axes, close enough for soft sprites.
    float k = std::min(rx, ry);
    return Shape(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
        // The root is 1 on the outline, and the smaller radius turns the excess into units: with
        // ry 5.5, a point straight above the centre at v = 1.2 is 0.2 * 5.5 = 1.1 away. Both radii
        // must be non-zero.
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return (std::sqrt(u * u + v * v) - 1.0f) * k;
    });
}

Shape Shape::capsule(float ax, float ay, float bx, float by, float ra, float rb) {
    float r = std::max(ra, rb);
    return Shape(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                 [=](float x, float y) {
                     float dx = bx - ax, dy = by - ay;
                     float len2 = dx * dx + dy * dy;
                     // Position of the nearest point along the line; the clamp below gives the
                     // round ends. When a and b coincide t stays 0 and the shape is a circle of
                     // radius ra.
                     float t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0f;
                     t = std::clamp(t, 0.0f, 1.0f);
                     float px = ax + dx * t, py = ay + dy * t;
                     return std::hypot(x - px, y - py) - (ra + (rb - ra) * t);
                 });
}

Shape Shape::box(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The core shrinks by radius and the final subtraction adds it back, rounding the corners
    // without changing the size. For x from 0 to 10 and radius 1, hx is 4, and x = 12 at
    // mid-height gives 7 - 4 - 1 = 2. The radius should not exceed half the shorter side.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    return Shape(x0, y0, x1, y1, [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        float inside = std::min(std::max(qx, qy), 0.0f);
        return outside + inside - radius;
    });
}

// Needs at least one point, since the first one seeds the bounds.
Shape Shape::polygon(std::vector<Point> points) {
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Shape(minX, minY, maxX, maxY, [pts = std::move(points)](float x, float y) {
        float best = 1e30f;
        bool inside = false;
        size_t n = pts.size();
        // j trails i and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = pts[j];
            const Point& b = pts[i];
            float ex = b.x - a.x, ey = b.y - a.y;
            float wx = x - a.x, wy = y - a.y;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            float dx = wx - ex * t, dy = wy - ey * t;
            best = std::min(best, dx * dx + dy * dy);
            // Counting only one end of an edge as above y makes a shared corner count once. A
            // horizontal edge fails the first test, so ey is never 0 in the division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    });
}

// Subtracting amount moves the outline: a point 0.5 outside is 0.5 inside after growing by 1. The
// distance function is copied, so the result does not depend on this shape's lifetime.
Shape Shape::grown(float amount) const {
    Distance inner = distance_;
    return Shape(minX_ - amount, minY_ - amount, maxX_ + amount, maxY_ + amount,
                 [inner, amount](float x, float y) { return inner(x, y) - amount; });
}
