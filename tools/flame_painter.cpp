// Waving tongues summed into a heat field, broken up by noise that wraps once per loop, coloured by the fire palette.
#include "tools/flame_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/fire_palette.h"
#include "tools/math_constants.h"
#include "tools/noise.h"

namespace {
constexpr int kPeriod = 4;  // noise lattice cells per loop, vertically
constexpr float kCellUnits = 190.0f / 2.5f;  // quad units per lattice cell

// One tongue of the flame: a tapering band around an axis that waves as it rises. The
// waves and the height pulse a whole number of times per loop, so the loop is seamless.
struct Tongue {
    float baseX, width, height;  // quad units
    int waves, pulses;  // cycles per loop
    float phase;
};
const Tongue kTongues[] = {
    {62, 30, 105, 2, 1, 0.1f},   {86, 34, 150, 1, 2, 0.5f}, {110, 40, 182, 2, 1, 0.8f}, {134, 34, 148, 1, 2, 0.3f},
    {158, 30, 110, 2, 1, 0.65f}, {98, 26, 128, 3, 1, 0.2f}, {124, 26, 132, 3, 2, 0.9f},
};

float TongueHeat(const Tongue& k, float x, float y, float t) {
    float height = k.height * (0.86f + 0.14f * std::sin(2 * kPi * (t * k.pulses + k.phase)));
    float h = y / height;
    if (h >= 1.0f) return 0.0f;
    float sway = std::sin(2 * kPi * (y / 95.0f - t * k.waves + k.phase)) * 10.0f * h;
    float half = k.width * std::pow(1.0f - h, 0.65f) + 1.0f;
    float across = 1.0f - std::fabs(x - k.baseX - sway) / half;
    if (across <= 0.0f) return 0.0f;
    return std::pow(across, 0.6f) * std::pow(1.0f - h, 0.35f);
}
}  // namespace

Canvas FlamePainter::paint(int frame) {
    Canvas c(kSize, kSize);
    c.setView(kSize / kQuadWidth, kSize / kQuadHeight);
    const Noise detail(11);
    const float t = static_cast<float>(frame) / kFrames;
    const float phase = t * kPeriod;

    c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
        float h = y / kQuadHeight;
        // Soft union of the tongues.
        float cold = 1.0f;
        for (const Tongue& k : kTongues) cold *= 1.0f - std::clamp(TongueHeat(k, x, y, t), 0.0f, 1.0f);
        float body = 1.0f - cold;
        // Rising turbulence breaks the edges into licks and holes.
        float n = detail.fbm(x / 14.0f, (y / kCellUnits - phase) * 2.0f, 4, 0, 2 * kPeriod);
        float heat = std::min(body * 0.95f - (n - 0.35f) * (0.35f + 0.9f * h), body * 1.2f);
        // The hot core low over the area that hurts.
        float cx = (x - 110.0f) / 40.0f;
        float core = std::exp(-cx * cx) * std::clamp(1.0f - h * 1.8f, 0.0f, 1.0f);
        heat = std::max(heat, std::min(core * 1.05f - n * 0.25f, body * 1.3f));
        Color col = FirePalette::at(heat);
        // A faint red glow around the body; the flame rises out of the floor at the bottom.
        float glow = body * body * 0.25f;
        if (col.a < glow) col = Color::mix(Color::bytes(200, 50, 6), col, col.a / glow).withAlpha(glow);
        col.a *= std::clamp(y / 7.0f, 0.0f, 1.0f);
        return col;
    });
    c.clearEdges(3.0f);
    return c;
}
