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
        float v = y / kCellUnits - phase;  // rising: the pattern moves up as the frame grows
        float h = y / kQuadHeight;
        // Sideways sway, stronger higher up.
        float sway = (flicker.fbm(x / 90.0f, v, 2, 0, kPeriod) - 0.5f) * 46.0f * h;
        float dx = (x + sway - 110.0f);
        float half = 78.0f * std::pow(std::max(0.0f, 1.0f - h * 1.02f), 0.7f) + 4.0f;
        float across = std::clamp(1.0f - (dx * dx) / (half * half), 0.0f, 1.0f);
        float base = across * std::clamp(1.0f - h * 1.05f, 0.0f, 1.0f);
        float n = shape.fbm(x / 46.0f, v * 2.0f, 4, 0, 2 * kPeriod);
        float heat = base * 1.65f - n * (0.45f + 0.9f * h) + 0.08f;
        // A bright core over the area that hurts.
        float core = std::clamp(1.0f - std::fabs(x - 110.0f) / 44.0f, 0.0f, 1.0f) *
                     std::clamp(1.0f - h * 1.35f, 0.0f, 1.0f);
        heat = std::max(heat, core * 1.05f - n * 0.25f);
        // Soft fade at the quad's edges so the surroundings stay clear.
        float edge = std::clamp(std::min({x - 6.0f, kQuadWidth - 6.0f - x, kQuadHeight - 4.0f - y}) / 18.0f,
                                0.0f, 1.0f);
        Color col = FirePalette::at(heat);
        col.a *= edge;
        // Faint glow halo around the flame body.
        float glow = std::clamp(base * 0.9f, 0.0f, 1.0f) * 0.28f * edge;
        if (col.a < glow) col = Color::bytes(230, 80, 10).withAlpha(glow);
        return col;
    });
    return c;
}
