// The dust as a haze, a lit crack and crumbs on lines of their own; the floor mark a glow round a dark spot.
#include "tools/debris_warning_painter.h"

#include <algorithm>
#include <cmath>

#include "game/debris_warning.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
constexpr float kMidX = (DebrisWarningPainter::kColumnX0 + DebrisWarningPainter::kColumnX1) * 0.5f;
constexpr float kHalf = (DebrisWarningPainter::kColumnX1 - DebrisWarningPainter::kColumnX0) * 0.5f;
}  // namespace

Canvas DebrisWarningPainter::dust(int frame) {
    Canvas c(kDustPictureWidth, kDustPictureHeight);
    c.setView(kDustPictureWidth / kDustQuadWidth, kDustPictureHeight / kDustQuadHeight);
    const int stage = frame / DebrisWarning::kPhases;
    const int phase = frame % DebrisWarning::kPhases;
    const float grow = (stage + 1.0f) / DebrisWarning::kStages;  // 1/4 faint .. 1 about to drop
    const float loop = static_cast<float>(phase) / DebrisWarning::kPhases;
    const float top = kDustQuadHeight;
    const Noise haze(71);

    // The haze: a soft grey cloud hanging from the ceiling over the column, deeper with the stage.
    const float depth = 18.0f + 70.0f * grow;
    c.paintRect(0, 0, kDustQuadWidth, kDustQuadHeight, [&](float x, float y) {
        const float down = top - y;
        const float across = std::fabs(x - kMidX) / (kHalf + 8.0f + 0.25f * down);
        if (across >= 1.0f || down > depth) return Color(0, 0, 0, 0);
        const float n = haze.fbm(x / 10.0f, (y + loop * 20.0f) / 10.0f, 3, 0, 0);
        const float fade = (1.0f - across * across) * (1.0f - down / depth);
        const float a = std::clamp(fade * (0.25f + 0.45f * grow) * (0.55f + 0.9f * n), 0.0f, 0.85f);
        return Color(0.78f, 0.72f, 0.62f, a);
    });

    // The crack in the ceiling, lit from above by the fire, wider as the slab gives.
    const float crack = 1.2f + 1.6f * grow;
    c.fill(Shape::capsule(kColumnX0 + 2, top - 2.5f, kColumnX1 - 2, top - 3.0f, crack), Color::bytes(24, 16, 12, 235),
           1.5f);
    c.fill(Shape::capsule(kColumnX0 + 8, top - 2.8f, kColumnX1 - 8, top - 2.8f, crack * 0.45f),
           Color::bytes(255, 170, 70, static_cast<int>(120 + 120 * grow)), 1.0f);

    // Crumbs: each one drops along its own line, one spacing further each phase so the loop
    // closes; more lines and larger crumbs with the stage.
    Rng rng(73);
    const int lines = 4 + 4 * stage;
    const float spacing = 22.0f;
    const float reach = depth + 16.0f;
    for (int i = 0; i < lines; ++i) {
        const float x = kColumnX0 + 3 + rng.unit() * (kColumnX1 - kColumnX0 - 6);
        const float offset = rng.unit() * spacing;
        const float size = 1.1f + rng.unit() * (0.8f + 1.4f * grow);
        for (float d = offset + loop * spacing; d < reach; d += spacing) {
            const float y = top - 3 - d;
            if (y < 2) break;
            const float a = std::clamp(1.0f - d / reach, 0.0f, 1.0f) * (0.7f + 0.3f * grow);
            // A short streak above the crumb shows it moving down.
            c.fill(Shape::capsule(x, y, x, y + 2.5f * size, size * 0.5f), Color(0.85f, 0.8f, 0.7f, a * 0.45f), 1.0f);
            c.fill(Shape::circle(x, y, size), Color::bytes(70, 60, 52).withAlpha(a), 1.0f);
        }
    }
    c.clearEdges(2.0f);
    return c;
}

Canvas DebrisWarningPainter::mark(int level) {
    Canvas c(kMarkWidth, kMarkHeight);
    c.setView(kMarkWidth / kMarkQuadWidth, kMarkHeight / kMarkQuadHeight);
    const float k = (level + 1.0f) / DebrisWarning::kMarkFrames;  // the last level: the chunk falls
    const float y = kMarkFloorY;
    // A warm glow over the floor, wider than the column, then the dark landing spot and a bright rim.
    c.fill(Shape::ellipse(kMidX, y, kHalf + 14, 6 + 2 * k), Color::bytes(255, 120, 30).withAlpha(0.3f + 0.45f * k),
           6.0f);
    c.fill(Shape::ellipse(kMidX, y, kHalf + 1, 3.2f), Color::bytes(20, 10, 6).withAlpha(0.55f + 0.35f * k), 2.0f);
    const Shape ring = Shape::ellipse(kMidX, y, kHalf + 4, 4.6f);
    c.fill(Shape(ring.minX() - 2, ring.minY() - 2, ring.maxX() + 2, ring.maxY() + 2,
                 [ring](float px, float py) { return std::fabs(ring.distance(px, py)) - 0.9f; }),
           Color::bytes(255, 196, 90).withAlpha(0.45f + 0.55f * k), 1.2f);
    c.clearEdges(1.0f);
    return c;
}
