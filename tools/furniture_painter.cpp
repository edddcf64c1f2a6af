// Each kind of furniture as a few dark shapes with a warm rim on top, sized and turned by the caller's random stream.
#include "tools/furniture_painter.h"

#include <cmath>

namespace {
const Color kBody = Color::bytes(30, 22, 22);
const Color kDark = Color::bytes(18, 13, 13);
const Color kRim = Color::bytes(170, 72, 22);

// A shape in the furniture colour with a thin warm rim along its top.
void Lit(Canvas& c, const Shape& s, const Color& body) {
    c.fill(s.grown(0.8f), kRim.withAlpha(0.55f), 1.5f);
    c.fill(s, [&](float x, float y) {
        float below = s.distance(x, y + 1.6f);  // outside when the pixel is near the top edge
        return below > 0 ? Color::mix(body, kRim, 0.45f) : body;
    });
}
}  // namespace

void FurniturePainter::paint(Canvas& c, Kind kind, float x, float f, Rng& rng) {
    switch (kind) {
    case Kind::kDesk: {
        float w = rng.range(70, 90);
        Lit(c, Shape::box(x - w / 2, f + 33, x + w / 2, f + 38, 1), kBody);
        c.fill(Shape::box(x - w / 2 + 3, f, x - w / 2 + 8, f + 33), kDark);
        c.fill(Shape::box(x + w / 2 - 24, f, x + w / 2 - 3, f + 33), kDark);
        c.fill(Shape::box(x + w / 2 - 21, f + 20, x + w / 2 - 6, f + 22), kBody);
        // A monitor, dead and tinted by the night outside.
        float mx = x + rng.range(-12, 4);
        Lit(c, Shape::box(mx - 15, f + 44, mx + 15, f + 66, 1.5f), kDark);
        c.fill(Shape::box(mx - 12.5f, f + 46.5f, mx + 12.5f, f + 63.5f, 1), Color::bytes(16, 22, 40));
        c.fill(Shape::box(mx - 2, f + 38, mx + 2, f + 44), kDark);
        c.fill(Shape::box(mx + 22, f + 38, mx + 36, f + 41, 1), kBody);  // keyboard... or papers
        break;
    }
    case Kind::kChair: {
        float dir = rng.unit() < 0.5f ? -1.0f : 1.0f;
        Lit(c, Shape::box(x - 12, f + 20, x + 12, f + 25, 2), kBody);
        Lit(c, Shape::capsule(x + dir * 11, f + 24, x + dir * 13, f + 48, 3.5f), kBody);
        c.fill(Shape::box(x - 1.5f, f + 5, x + 1.5f, f + 20), kDark);
        c.fill(Shape::capsule(x - 11, f + 3, x + 11, f + 3, 1.6f), kDark);
        break;
    }
    case Kind::kCabinet: {
        float h = rng.range(55, 80);
        Lit(c, Shape::box(x - 16, f, x + 16, f + h, 1), kBody);
        for (float dy = 6; dy < h - 8; dy += 18) {
            c.fill(Shape::box(x - 13, f + dy, x + 13, f + dy + 15, 1), kDark);
            c.fill(Shape::box(x - 5, f + dy + 10, x + 5, f + dy + 12, 0.5f), Color::bytes(90, 60, 40));
        }
        break;
    }
    case Kind::kPlant: {
        Lit(c, Shape::polygon({{x - 10, f + 22}, {x + 10, f + 22}, {x + 7, f}, {x - 7, f}}), Color::bytes(40, 24, 18));
        for (int i = 0; i < 7; ++i) {
            float a = -1.2f + i * 0.4f + rng.range(-0.15f, 0.15f);
            float len = rng.range(22, 38);
            c.fill(Shape::capsule(x, f + 22, x + std::sin(a) * len, f + 22 + std::cos(a) * len, 1.2f, 3.2f),
                   Color::bytes(22, 30, 18));
        }
        break;
    }
    case Kind::kCooler: {
        Lit(c, Shape::box(x - 11, f, x + 11, f + 48, 2), Color::bytes(44, 40, 40));
        c.fill(Shape::box(x - 9, f + 48, x + 9, f + 72, 7), Color::bytes(36, 60, 84, 170));
        c.fill(Shape::box(x - 3, f + 36, x + 3, f + 40), kDark);
        break;
    }
    }
}
