// Below 32 px the windows and the smoke would be single-pixel noise, so only the block and the
// flame are drawn; edges are softened by one pixel at every size.
#include "tools/icon_painter.h"

#include <cmath>
#include <vector>

#include "tools/fire_palette.h"
#include "tools/math_constants.h"

namespace {
constexpr float kUnits = 64.0f;

// A teardrop flame standing on (cx, base), `height` tall and `width` wide at its belly, its tip
// leaning by `lean` units.
Shape Flame(float cx, float base, float width, float height, float lean) {
    std::vector<Point> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;  // 0 at the tip, round the body, 1 back at the tip
        const float a = 2 * kPi * t;
        const float v = (1 - std::cos(a)) / 2;  // 0 at the tip, 1 at the base
        const float belly = std::sin(a) * std::pow(v, 0.8f);  // a narrow tip, a round foot
        const float y = base + height * (1 - v);
        points.push_back({cx + belly * width / 2 + lean * (1 - v) * (1 - v), y});
    }
    return Shape::polygon(points);
}
}  // namespace

Canvas IconPainter::paint(int size) {
    Canvas c(size, size);
    c.setView(size / kUnits, size / kUnits);
    const bool detailed = size >= 32;

    // The tile: night sky, lighter at the horizon.
    c.fill(Shape::box(1, 1, 63, 63, 10),
           [](float, float y) { return Color::mix(Color::bytes(58, 34, 40), Color::bytes(14, 20, 46), y / kUnits); });

    // The office block, with a cooler upper storey and a parapet.
    const Color wall = Color::bytes(30, 28, 34);
    c.fill(Shape::box(12, 1, 46, 44), wall);
    c.fill(Shape::box(10, 43, 48, 47), Color::bytes(44, 40, 48));
    if (detailed) {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const float x = 16 + col * 10.0f, y = 10 + row * 11.0f;
                // Fire light in the windows nearest the flame; cool blue night further up.
                const Color lit =
                    row == 0 || (row == 1 && col == 2) ? Color::bytes(255, 150, 40) : Color::bytes(70, 100, 150);
                c.fill(Shape::box(x, y, x + 6, y + 7, 0.5f), lit);
            }
    }

    // Smoke over the roof, then the flame climbing out of the right side.
    if (detailed) {
        c.fill(Shape::ellipse(42, 52, 10, 6), Color::bytes(70, 66, 72, 150), 2.0f);
        c.fill(Shape::ellipse(51, 57, 7, 4), Color::bytes(80, 76, 82, 110), 1.5f);
    }
    const Shape outer = Flame(42, 3, 30, 52, -5);
    c.fill(outer, [](float, float y) { return FirePalette::at(0.8f - 0.36f * (y - 3) / 52); });
    const Shape inner = Flame(42, 3, 16, 30, -3);
    c.fill(inner, [](float, float y) { return FirePalette::at(1.1f - 0.4f * (y - 3) / 30); });
    return c;
}
