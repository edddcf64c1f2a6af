// The door leaf and its panels, then seeded cracks, a noise fireball, flying splinters and smoke, frame by frame.
#include "tools/door_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/fire_palette.h"
#include "tools/math_constants.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
constexpr float kW = DoorPainter::kDoorWidth, kH = DoorPainter::kDoorHeight;
const Color kWood = Color::bytes(120, 64, 30);
const Color kWoodDark = Color::bytes(70, 34, 14);
const Color kInk = Color::bytes(20, 10, 6);

struct Crack {
    std::vector<Point> points;  // relative to the door's lower-left corner
};

std::vector<Crack> MakeCracks() {
    Rng rng(77);
    std::vector<Crack> cracks;
    for (int i = 0; i < 7; ++i) {
        Crack k;
        Point p{rng.range(12, 63), rng.range(20, 115)};
        float a = rng.range(0, 2 * kPi);
        for (int s = 0; s < 6; ++s) {
            k.points.push_back(p);
            a += rng.range(-0.9f, 0.9f);
            p = {std::clamp(p.x + std::cos(a) * 7, 3.0f, kW - 3), std::clamp(p.y + std::sin(a) * 9, 3.0f, kH - 3)};
        }
        cracks.push_back(k);
    }
    return cracks;
}

struct Splinter {
    float x, y, vx, vy, spin, angle, length, width;
};

std::vector<Splinter> MakeSplinters() {
    Rng rng(91);
    std::vector<Splinter> s;
    for (int i = 0; i < 22; ++i) {
        // Boards start where they were in the door and fly away from its middle.
        float x = rng.range(10, 71), y = rng.range(20, 140);
        float dx = x - 40.5f, dy = y - 80.0f, len = std::max(1.0f, std::hypot(dx, dy));
        float speed = rng.range(2.0f, 5.0f);
        s.push_back({x, y, dx / len * speed * 0.8f, dy / len * speed, rng.range(-0.7f, 0.7f), rng.range(0, kPi),
                     rng.range(8, 20), rng.range(1.6f, 3.4f)});
    }
    return s;
}

// Heat of a turbulent ball of fire around the door's middle; radius 1 fills the quad's
// inscribed ellipse. Holes open in it as it cools (cool from 1 down to 0).
float BallHeat(const Noise& n, float x, float y, float radius, float time, float cool) {
    float dx = (x - 40.5f) / 38.0f, dy = (y - 80.0f) / 74.0f;
    float r = std::sqrt(dx * dx + dy * dy);
    float turb = n.fbm(x / 16.0f + time * 0.4f, y / 16.0f - time * 1.1f, 4);
    float edge = radius * (0.72f + 0.42f * turb);
    float heat = std::clamp(1.0f - r / edge, 0.0f, 1.0f) * 1.6f;
    return heat * cool - (turb - 0.5f) * 0.35f - (1.0f - cool) * 0.35f;
}
}  // namespace

void DoorPainter::paintDoor(Canvas& c, float x0, float y0, float bulge, float glow) {
    const Noise grain(5);
    float x1 = x0 + kW, y1 = y0 + kH;
    // Light escaping around the edges and through the cracks.
    if (glow > 0) {
        c.fill(Shape::box(x0 - 2, y0, x1 + 2, y1 + 2, 2), Color::bytes(255, 150, 40, 255).withAlpha(glow * 0.9f), 5.0f);
    }
    std::vector<Point> leaf;
    for (int i = 0; i <= 8; ++i) {  // right side bottom to top, bowing out by bulge
        float t = i / 8.0f;
        leaf.push_back({x1 + bulge * std::sin(t * kPi), y0 + t * kH});
    }
    for (int i = 8; i >= 0; --i) {
        float t = i / 8.0f;
        leaf.push_back({x0 - bulge * std::sin(t * kPi), y0 + t * kH});
    }
    Shape door = Shape::polygon(leaf);
    c.fill(door.grown(1.0f), kInk);
    c.fill(door, [&](float x, float y) {
        float g = grain.fbm(x / 30.0f, y / 3.0f, 3);
        float centre = 1.0f - std::fabs((x - (x0 + x1) * 0.5f) / (kW * 0.5f));
        Color col = Color::mix(kWoodDark, kWood, 0.35f + 0.65f * g);
        return col.scaled(0.85f + 0.25f * centre * (0.5f + bulge * 0.4f));
    });
    // Two raised panels and a handle.
    for (int k = 0; k < 2; ++k) {
        float py0 = y0 + 10 + k * 64, py1 = py0 + 54;
        Shape panel = Shape::box(x0 + 10, py0, x1 - 10, py1, 2);
        c.fill(panel.grown(1.2f), kWoodDark.scaled(0.7f));
        c.fill(panel, [&](float x, float y) {
            float g = grain.fbm(x / 26.0f + 7, y / 3.0f, 3);
            return Color::mix(kWoodDark, kWood, 0.5f + 0.5f * g).scaled(1.08f);
        });
    }
    c.fill(Shape::box(x1 - 14, y0 + 62, x1 - 5, y0 + 68, 2), Color::bytes(200, 170, 90));
    c.fill(Shape::circle(x1 - 10, y0 + 58, 1.4f), kInk);
    if (glow > 0) {
        static const std::vector<Crack> cracks = MakeCracks();
        int shown = std::clamp(static_cast<int>(glow * cracks.size() + 1), 1, static_cast<int>(cracks.size()));
        for (int i = 0; i < shown; ++i) {
            const auto& pts = cracks[static_cast<size_t>(i)].points;
            for (size_t s = 1; s < pts.size(); ++s) {
                Point a{x0 + pts[s - 1].x, y0 + pts[s - 1].y}, b{x0 + pts[s].x, y0 + pts[s].y};
                c.fill(Shape::capsule(a.x, a.y, b.x, b.y, 1.6f + glow),
                       Color::bytes(255, 110, 20).withAlpha(0.7f * glow), 2.0f);
                c.fill(Shape::capsule(a.x, a.y, b.x, b.y, 0.6f + 0.4f * glow), Color::bytes(255, 236, 150));
            }
        }
    }
}

Canvas DoorPainter::paint(int frame) {
    Canvas c(kWidth, kHeight);
    c.setView(kWidth / kQuadWidth, kHeight / kQuadHeight);
    const Noise fire(31), smoke(47);
    static const std::vector<Splinter> splinters = MakeSplinters();

    if (frame < 4) {
        paintDoor(c, kDoorX0, kDoorY0, 0.6f * (frame + 1), 0.22f * (frame + 1));
        c.clearEdges(2.0f);
        return c;
    }

    float t = static_cast<float>(frame - 4);  // pictures since the burst
    // Smoke rises behind the fire from the burst on, thickest around picture 12.
    float smokeAmount = std::clamp((t - 2) / 6.0f, 0.0f, 1.0f) * std::clamp((17 - frame) / 5.0f, 0.0f, 1.0f);
    if (frame == 17) smokeAmount = 0.06f;
    if (smokeAmount > 0) {
        c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
            float n = smoke.fbm(x / 26.0f, y / 26.0f - t * 0.35f, 4);
            float dx = (x - 40) / 44.0f, dy = (y - 70 - t * 3.5f) / 80.0f;
            float body = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
            float a = std::clamp((n - 0.3f) * 2.6f, 0.0f, 1.0f) * body * smokeAmount * 0.9f;
            float shade = 0.22f + 0.3f * n;  // lit grey, so it shows over the black doorway
            return Color(shade, shade * 0.93f, shade * 0.88f, a);
        });
    }

    // The fireball: grows fast during the burst, spreads and cools afterwards.
    if (frame <= 13) {
        static const float kRadius[] = {0.62f, 0.8f, 0.9f, 0.97f, 1.0f, 1.02f, 1.04f, 1.05f, 1.06f, 1.07f};
        float radius = kRadius[frame - 4];
        float cool = frame <= 8 ? 1.0f : 1.0f - (frame - 8) / 6.5f;
        c.paintRect(0, 0, kQuadWidth, kQuadHeight, [&](float x, float y) {
            Color col = FirePalette::at(BallHeat(fire, x, y, radius, t, cool));
            col.a *= std::clamp(cool * 1.5f, 0.0f, 1.0f);
            return col;
        });
    }

    // Splinters and boards of the door flying out during the burst.
    if (frame <= 10) {
        float k = t + 1;
        float fade = std::clamp((11 - frame) / 3.0f, 0.0f, 1.0f);
        for (const Splinter& s : splinters) {
            float cx = s.x + s.vx * k * 1.6f, cy = s.y + s.vy * k * 1.6f - 0.35f * k * k;
            float a = s.angle + s.spin * k;
            float hx = std::cos(a) * s.length * 0.5f, hy = std::sin(a) * s.length * 0.5f;
            Shape piece = Shape::capsule(cx - hx, cy - hy, cx + hx, cy + hy, s.width);
            c.fill(piece.grown(0.8f), kInk.withAlpha(fade));
            c.fill(piece, Color::mix(kWood, Color::bytes(255, 140, 40), 0.35f).withAlpha(fade));
        }
    }

    // Embers drifting up as everything thins out.
    if (frame >= 9) {
        Rng rng(133);
        float life = std::clamp((18 - frame) / 8.0f, 0.0f, 1.0f);
        for (int i = 0; i < 22; ++i) {
            float x = rng.range(10, 70), y0 = rng.range(30, 110), speed = rng.range(2, 5);
            float y = y0 + speed * (frame - 8);
            float r = rng.range(0.8f, 1.8f);
            if (y > 150) continue;
            c.fill(Shape::circle(x + std::sin(y / 9.0f) * 3, y, r * 2.4f),
                   Color::bytes(255, 120, 20).withAlpha(0.35f * life), 3.0f);
            c.fill(Shape::circle(x + std::sin(y / 9.0f) * 3, y, r), Color::bytes(255, 220, 120).withAlpha(life));
        }
    }
    c.clearEdges(6.0f);
    return c;
}
