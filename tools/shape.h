// Signed-distance shapes in drawing units: negative inside, positive outside.
#pragma once
#include <functional>
#include <vector>

struct Point {
    float x;
    float y;
};

class Shape {
public:
    using Distance = std::function<float(float, float)>;

    Shape(float minX, float minY, float maxX, float maxY, Distance distance);

    static Shape circle(float cx, float cy, float radius);
    static Shape ellipse(float cx, float cy, float rx, float ry);
    // A line from a to b with round ends; the radius may change along it (ra at a, rb at b).
    static Shape capsule(float ax, float ay, float bx, float by, float ra, float rb);
    static Shape capsule(float ax, float ay, float bx, float by, float radius) {
        return capsule(ax, ay, bx, by, radius, radius);
    }
    // An axis-aligned box from (x0, y0) to (x1, y1) with corners rounded by radius.
    static Shape box(float x0, float y0, float x1, float y1, float radius = 0.0f);
    // A closed polygon, any winding; even-odd inside test.
    static Shape polygon(std::vector<Point> points);

    // The same shape grown (positive) or shrunk (negative) by amount.
    Shape grown(float amount) const;

    float distance(float x, float y) const { return distance_(x, y); }
    float minX() const { return minX_; }
    float minY() const { return minY_; }
    float maxX() const { return maxX_; }
    float maxY() const { return maxY_; }

private:
    float minX_, minY_, maxX_, maxY_;
    Distance distance_;
};
