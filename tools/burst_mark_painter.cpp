// The mark in layers: a flickering band on the doorway's outline, hot stripes on the threshold, climbing sparks.
#include "tools/burst_mark_painter.h"

#include <algorithm>
#include <cmath>

#include "game/door_warning.h"
#include "tools/door_painter.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
constexpr float kX0 = DoorPainter::kDoorX0, kY0 = DoorPainter::kDoorY0;
constexpr float kX1 = kX0 + DoorPainter::kDoorWidth, kY1 = kY0 + DoorPainter::kDoorHeight;

// Distance from the doorway's outline, inside or out.
float OutlineDistance(float x, float y) {
    const float dx = std::max({kX0 - x, 0.0f, x - kX1});
    const float dy = std::max({kY0 - y, 0.0f, y - kY1});
    if (dx > 0 || dy > 0) return std::hypot(dx, dy);
    return std::min({x - kX0, kX1 - x, y - kY0, kY1 - y});
}
}  // namespace

Canvas BurstMarkPainter::paint(int frame) {
    Canvas c(kWidth, kHeight);
    c.setView(kWidth / kQuadWidth, kHeight / kQuadHeight);
    const float loop = static_cast<float>(frame) / DoorWarning::kBurstFrames;
    const Noise flicker(83);

    // The rim: a band a few units wide on the doorway's outline, red going to yellow at its
    // middle, flickering along its length.
    c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
        const float d = OutlineDistance(x, y);
        if (d > 7.0f) return Color(0, 0, 0, 0);
        const float along = (x + y) / 8.0f;
        const float f = flicker.fbm(along, loop * 4.0f, 2, 0, 4);
        const float core = std::exp(-d * d / 5.0f);
        const float a = std::clamp((0.55f + 0.6f * f) * (0.35f + 0.65f * core), 0.0f, 1.0f);
        Color col = Color::mix(Color::bytes(220, 30, 16), Color::bytes(255, 230, 120), core * (0.4f + 0.6f * f));
        col.a = a;
        return col;
    });
    // Hot stripes across the threshold: what hurts reaches down to the floor.
    for (int i = 0; i < 5; ++i) {
        const float x = kX0 + 6 + i * 15.0f;
        c.fill(Shape::capsule(x, kY0 + 1, x + 8, kY0 + 9, 2.0f), Color::bytes(255, 70, 20, 200), 1.5f);
    }
    // Sparks climbing the sides, one spacing further each picture so the loop closes.
    Rng rng(89);
    const float spacing = 18.0f;
    for (int i = 0; i < 14; ++i) {
        const bool left = i % 2 == 0;
        const float x = (left ? kX0 - 4 : kX1 + 4) + rng.range(-2.5f, 2.5f);
        const float offset = rng.unit() * spacing;
        for (float y = kY0 + offset + loop * spacing; y < kY1 + 6; y += spacing) {
            c.fill(Shape::circle(x + std::sin(y / 9.0f + i) * 1.5f, y, 1.6f), Color::bytes(255, 240, 170, 230), 1.0f);
        }
    }
    c.clearEdges(2.0f);
    return c;
}
