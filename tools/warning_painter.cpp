// The warning in two layers: smoke curling up from the gap under the door, then a flickering glow
// round its edges; the burst's mark in three: a flickering band on the doorway's outline, hot
// stripes on the threshold, climbing sparks.
#include "tools/warning_painter.h"

#include <algorithm>
#include <cmath>

#include "game/door_warning.h"
#include "tools/door_painter.h"
#include "tools/math_constants.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
constexpr float kX0 = DoorPainter::kDoorX0, kY0 = DoorPainter::kDoorY0;
constexpr float kX1 = kX0 + DoorPainter::kDoorWidth, kY1 = kY0 + DoorPainter::kDoorHeight;
constexpr float kMidX = (kX0 + kX1) * 0.5f;
constexpr int kNoisePeriod = 4;  // lattice cells the flicker moves over one loop of the phases

// How far a point lies outside the door's outline; 0 on or inside it.
float OutsideDistance(float x, float y) {
    const float dx = std::max({kX0 - x, 0.0f, x - kX1});
    const float dy = std::max({kY0 - y, 0.0f, y - kY1});
    return dx > 0 || dy > 0 ? std::hypot(dx, dy) : 0.0f;
}

// Distance from a point outside or on the door's outline to it; inside the leaf counts as far.
float EdgeDistance(float x, float y) {
    if (const float outside = OutsideDistance(x, y); outside > 0) return outside;
    // Inside: only a thin rim along the sides and the top lights up, the leaf itself stays dark.
    return std::min({x - kX0, kX1 - x, kY1 - y}) * 3.0f;
}

// Distance from the doorway's outline, inside or out.
float OutlineDistance(float x, float y) {
    if (const float outside = OutsideDistance(x, y); outside > 0) return outside;
    return std::min({x - kX0, kX1 - x, y - kY0, kY1 - y});
}
}  // namespace

Canvas WarningPainter::paint(int frame) {
    Canvas c(kWidth, kHeight);
    c.setView(kWidth / kQuadWidth, kHeight / kQuadHeight);
    const int stage = frame / DoorWarning::kPhases;
    const int phase = frame % DoorWarning::kPhases;
    const float grow = (stage + 1.0f) / DoorWarning::kStages;  // 1/6 faint .. 1 about to burst
    const float loop = static_cast<float>(phase) / DoorWarning::kPhases;
    const Noise smoke(61), flicker(67);

    // Smoke: wisps pour from the gap, spill a little along the floor and curl up the door's
    // face, more of them and higher as the burst nears. Puffs move up each wisp by one spacing
    // over the loop of phases, so the last phase leads back into the first.
    const int wisps = 3 + stage;
    const float reach = 34.0f + 96.0f * grow;  // how far above the gap the smoke climbs
    constexpr float kSpacing = 5.0f;
    for (int w = 0; w < wisps; ++w) {
        const float startX = kX0 + DoorPainter::kDoorWidth * (0.14f + 0.72f * std::fmod(w * 0.618f, 1.0f));
        const float side = startX < kMidX ? -1.0f : 1.0f;
        const float height = reach * (0.7f + 0.3f * std::fmod(w * 0.37f + 0.2f, 1.0f));
        for (float along = -kSpacing + loop * kSpacing; along < height; along += kSpacing) {
            if (along < 0) continue;
            const float rise = along / height;
            // Out of the gap the smoke first rolls sideways along the floor, then climbs and curls.
            const float spill = side * 10.0f * std::clamp(1.0f - along / 14.0f, 0.0f, 1.0f);
            const float curl = std::sin(along / 11.0f + w * 1.7f) * (2.0f + 10.0f * rise);
            const float x = startX + spill + curl;
            const float y = kY0 + along * 0.9f;
            const float radius = 4.5f + 9.0f * rise;
            const float alpha = (0.5f + 0.15f * grow) * std::clamp(1.0f - rise, 0.0f, 1.0f) *
                                std::clamp(along / 4.0f + 0.3f, 0.0f, 1.0f);
            c.fill(
                Shape::circle(x, y, radius),
                [&, along](float px, float py) {
                    const float n = smoke.fbm(px / 7.0f, (py - along) / 7.0f, 3);
                    // Lit orange by the fire right at the gap, grey higher up.
                    const float lit = std::clamp(1.0f - along / 26.0f, 0.0f, 1.0f) * (0.4f + 0.6f * grow);
                    const float shade = 0.48f + 0.22f * n;
                    return Color(shade + 0.4f * lit, shade * 0.95f + 0.12f * lit, shade * 0.9f - 0.1f * lit,
                                 alpha * (0.5f + 0.7f * n));
                },
                8.0f);
        }
    }

    // Light in the cracks: a hot line in the gap under the door, a flickering glow round its edges.
    c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
        const float d = EdgeDistance(x, y);
        const float width = 2.5f + 3.0f * grow;
        if (d > width * 4.0f) return Color(0, 0, 0, 0);
        const float f = flicker.fbm(x / 9.0f + y / 9.0f, loop * kNoisePeriod, 3, 0, kNoisePeriod);
        const float strength = (0.6f + 0.4f * grow) * (0.55f + 0.9f * f);
        const float gap = std::clamp(1.0f - std::fabs(y - kY0) / 3.5f, 0.0f, 1.0f) *
                          std::clamp((x - kX0 + 2) / 4.0f, 0.0f, 1.0f) * std::clamp((kX1 + 2 - x) / 4.0f, 0.0f, 1.0f);
        const float glow = std::max(std::exp(-d / width) * strength, gap * (0.85f + 0.15f * grow));
        Color col =
            Color::mix(Color::bytes(255, 96, 16), Color::bytes(255, 214, 120), std::clamp(glow - 0.4f, 0.0f, 1.0f));
        col.a = std::clamp(glow, 0.0f, 1.0f);
        return col;
    });
    c.clearEdges(3.0f);
    return c;
}

Canvas WarningPainter::burstMark(int frame) {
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
