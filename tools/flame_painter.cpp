#include "tools/flame_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/fire_palette.h"
#include "tools/noise.h"

namespace {
constexpr int kPeriod = 4;             // noise lattice cells per loop, vertically
constexpr float kCellUnits = 190.0f / 2.5f;  // quad units per lattice cell
}

Canvas FlamePainter::paint(int frame) {
    Canvas c(kSize, kSize);
    c.setView(kSize / kQuadWidth, kSize / kQuadHeight);
    const Noise shape(11), flicker(23);
    const float phase = static_cast<float>(frame) / kFrames * kPeriod;

    c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
        float v = y / kCellUnits - phase;  // the pattern rises as the loop goes on
        float h = y / kQuadHeight;
        // Sideways sway, stronger higher up, so the tongues lick left and right.
        float sway = (flicker.fbm(x / 70.0f, v, 3, 0, kPeriod) - 0.5f) * 60.0f * h;
        float dx = x + sway - 110.0f;
        float half = 76.0f * std::pow(std::max(0.0f, 1.0f - h), 0.55f) + 3.0f;
        float across = std::clamp(1.0f - (dx * dx) / (half * half), 0.0f, 1.0f);
        float body = std::sqrt(across) * std::pow(std::max(0.0f, 1.0f - h), 0.7f);
        // Narrow, tall noise cells give rising tongues of flame.
        float n = shape.fbm(x / 17.0f, v * 2.0f, 4, 0, 2 * kPeriod);
        float heat = body * 1.5f - n * (0.45f + 1.0f * h) - 0.02f;
        // The hot core low over the area that hurts.
        float cx = (x + sway * 0.3f - 110.0f) / 42.0f;
        float core = std::exp(-cx * cx) * std::clamp(1.0f - h * 1.55f, 0.0f, 1.0f);
        heat = std::max(heat, core * 0.95f - n * 0.25f) * 0.9f;
        Color col = FirePalette::at(heat);
        // A faint red glow around the body; the flame rises out of the floor at the bottom.
        float glow = body * body * 0.2f;
        if (col.a < glow) col = Color::mix(Color::bytes(200, 50, 6), col, col.a / glow).withAlpha(glow);
        col.a *= std::clamp(y / 7.0f, 0.0f, 1.0f);
        return col;
    });
    c.clearEdges(3.0f);
    return c;
}
