// Planks, stone and rubble from noise-grained fills on outlined shapes; the boxes stand on a soft contact shadow.
#include "tools/prop_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/sprite_layout.h"
#include "tools/math_constants.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
// Filled under a slightly grown copy of a shape, so that a dark rim shows around the shape painted
// next.
const Color kInk = Color::bytes(18, 12, 8);

// The base grey runs from 0.36 to 0.64 before light. Where the finer noise exceeds 0.86 a pit
// takes a quarter off, and the uneven channel factors tint the grey slightly warm.
Color Concrete(const Noise& n, float x, float y, float light) {
    float v = n.fbm(x / 9.0f, y / 9.0f, 4);
    float pit = n.value(x / 1.7f + 40, y / 1.7f) > 0.86f ? 0.75f : 1.0f;
    float g = (0.36f + 0.28f * v) * light * pit;
    return Color(g * 1.02f, g * 0.98f, g * 0.93f);
}

// A rough rock outline around a centre, as a polygon.
Shape Rock(Rng& rng, float cx, float cy, float rx, float ry, int corners) {
    std::vector<Point> pts;
    for (int i = 0; i < corners; ++i) {
        // The jitter must stay small against the corner spacing. With 7 corners the spacing is
        // about 0.9 radians and two neighbours can close in by at most 0.4, so they keep their
        // order and the outline does not cross itself.
        float a = 2 * kPi * i / corners + rng.range(-0.2f, 0.2f);
        float k = rng.range(0.75f, 1.1f);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    return Shape::polygon(pts);
}
}  // namespace

Canvas PropPainter::box(int variant) {
    Canvas c(128, 128);
    // With the 80 x 80 quad this is 1.6 pixels per unit, so the coordinates below are quad units
    // with y upwards.
    c.setView(128.0f / kBoxSprite.width, 128.0f / kBoxSprite.height);
    const float x0 = kBoxSprite.bodyX, y0 = kBoxSprite.bodyY;
    const float x1 = x0 + kBoxSprite.bodyWidth, y1 = y0 + kBoxSprite.bodyHeight;
    // Contact shadow on the floor.
    c.fill(Shape::ellipse(40, 16.5f, 41, 5.5f), Color(0, 0, 0, 0.55f), 6.0f);
    // Any variant other than 0 is drawn as cardboard, here and in the branch below.
    const Noise grain(variant ? 301 : 303);
    if (variant == 0) {
        const Color wood = Color::bytes(168, 112, 58), dark = Color::bytes(96, 58, 26);
        Shape body = Shape::box(x0, y0, x1, y1, 1.0f);
        c.fill(body.grown(1.0f), kInk);
        c.fill(body, [&](float x, float y) {
            // Planks repeat every 12.5 units from the bottom of the body, so a body 50 high shows
            // four. The lowest 0.9 of each is darkened as its seam.
            float plank = std::fmod(y - y0, 12.5f);
            float seam = plank < 0.9f ? 0.55f : 1.0f;
            // Dividing x by much more than y stretches the noise sideways into horizontal grain;
            // the boards below swap the proportions for upright grain.
            float g = grain.fbm(x / 40.0f, y / 2.2f, 3);
            return Color::mix(dark, wood, 0.45f + 0.55f * g).scaled(seam * 0.9f);
        });
        // Frame boards and a diagonal brace.
        auto board = [&](const Shape& s) {
            c.fill(s.grown(0.9f), kInk.withAlpha(0.9f));
            c.fill(s, [&](float x, float y) {
                float g = grain.fbm(x / 3.0f + 9, y / 30.0f, 3);
                // A higher base mix and the 1.12 gain keep the boards lighter than the planks
                // behind them.
                return Color::mix(dark, wood, 0.6f + 0.4f * g).scaled(1.12f);
            });
        };
        // Order matters: the uprights cover the ends of the top and bottom boards, and the brace
        // comes last, overlapping each upright's inner edge by one unit.
        board(Shape::box(x0, y0, x1, y0 + 7, 0.5f));
        board(Shape::box(x0, y1 - 7, x1, y1, 0.5f));
        board(Shape::box(x0, y0, x0 + 7, y1, 0.5f));
        board(Shape::box(x1 - 7, y0, x1, y1, 0.5f));
        board(Shape::polygon({{x0 + 6, y0 + 7}, {x0 + 14, y0 + 7}, {x1 - 6, y1 - 7}, {x1 - 14, y1 - 7}}));
        // Nails sit 3.5 units in from both edges, the middle of the 7-unit boards where they
        // cross.
        for (float nx : {x0 + 3.5f, x1 - 3.5f})
            for (float ny : {y0 + 3.5f, y1 - 3.5f}) c.fill(Shape::circle(nx, ny, 1.0f), Color::bytes(60, 56, 52));
    } else {
        const Color card = Color::bytes(186, 146, 96), dark = Color::bytes(128, 92, 54);
        Shape body = Shape::box(x0, y0, x1, y1, 1.5f);
        c.fill(body.grown(1.0f), kInk);
        c.fill(body, [&](float x, float y) {
            float g = grain.fbm(x / 12.0f, y / 12.0f, 3);
            // Faint upright corrugation: the brightness swings between 0.88 and 1.0 about every
            // 4.8 units.
            float ridge = 0.94f + 0.06f * std::sin(x * 1.3f);
            return Color::mix(dark, card, 0.6f + 0.4f * g).scaled(ridge);
        });
        c.fill(Shape::box(x0, y1 - 12, x1, y1 - 11, 0), dark.scaled(0.8f));  // flap fold
        c.fill(Shape::box(34, y1 - 12, 46, y1, 0), Color::bytes(206, 196, 160));  // tape
        c.fill(Shape::box(34, y0, 46, y0 + 10, 0), Color::bytes(206, 196, 160));
        // A printed "this side up" mark.
        c.fill(Shape::polygon({{14, 36}, {20, 44}, {26, 36}}), Color::bytes(60, 30, 20));
        // The stem reaches one unit into the arrow head, whose base is at y 36, so no gap shows
        // between them.
        c.fill(Shape::box(18.5f, 28, 21.5f, 37, 0), Color::bytes(60, 30, 20));
        c.fill(Shape::box(56, 26, 70, 40, 1), Color::bytes(60, 30, 20).withAlpha(0.8f));
        // Painting the card colour over the dark square leaves a printed frame 2 units wide.
        c.fill(Shape::box(58, 28, 68, 38, 1), card.scaled(0.95f));
    }
    c.clearEdges(1.5f);
    return c;
}

Canvas PropPainter::slab() {
    Canvas c(64, 32);
    const Noise n(401);
    Rng rng(402);
    std::vector<Point> outline = {{5, 9},      {18, 7.5f},  {31, 8.5f}, {45, 7.5f},  {59, 9},    {60, 16},
                                  {59, 23.5f}, {47, 24.5f}, {36, 23},   {22, 24.5f}, {6, 23.5f}, {4.5f, 16}};
    Shape body = Shape::polygon(outline);
    // Rebar sticking out at both ends.
    for (float y : {12.0f, 19.0f}) {
        // Painted before the slab, which then hides the middle and leaves only the ends showing.
        // Each end shifts by up to one unit, so the bars lie slightly askew.
        c.fill(Shape::capsule(1.5f, y + rng.range(-1, 1), 62.5f, y + rng.range(-1, 1), 0.9f), Color::bytes(92, 52, 36));
    }
    c.fill(body.grown(1.0f), kInk);
    c.fill(body, [&](float x, float y) {
        // Light rises from 0.8 at y 8 to 1.2 at y 24, the lower and upper limits of the slab's
        // solid part.
        float light = 0.8f + 0.4f * (y - 8) / 16.0f;
        return Concrete(n, x, y, light);
    });
    c.fill(Shape::box(6, 21.5f, 58, 23.5f, 1), Color(0.78f, 0.76f, 0.72f, 0.5f));
    c.clearEdges(1.0f);
    return c;
}

Canvas PropPainter::rubble() {
    Canvas c(128, 64);
    c.setView(128.0f / kRubbleWidth, 64.0f / kRubbleHeight);
    const Noise n(501);
    Rng rng(502);
    const float floor = kRubbleFloorY;
    c.fill(Shape::ellipse(40, floor + 1, 38, 4), Color(0, 0, 0, 0.5f), 5.0f);
    // Dust and grit first, then larger chunks piled towards the middle.
    c.fill(Shape::polygon(
               {{4, floor}, {18, floor + 8}, {34, floor + 15}, {46, floor + 14}, {62, floor + 8}, {76, floor}}),
           [&](float x, float y) { return Concrete(n, x * 2, y * 2, 0.7f); });
    for (int i = 0; i < 13; ++i) {
        float cx = rng.range(12, 68);
        // 1 in the middle of the pile and 0.125 at the outermost centres, 12 and 68. It makes the
        // rocks in the middle both larger and higher.
        float hump = 1.0f - std::fabs(cx - 40) / 32.0f;
        float r = rng.range(3.5f, 8.0f) * (0.6f + 0.5f * hump);
        // Even with no lift a rock's centre is 0.6 r above the floor, less than its half height,
        // so it can dip a little below the floor line and look settled.
        float cy = floor + r * 0.6f + rng.range(0, 10) * hump;
        Shape rock = Rock(rng, cx, cy, r * 1.2f, r * 0.8f, 7);
        // Drawn once per rock, so a whole stone has one brightness and stands out from its
        // neighbours.
        float light = rng.range(0.75f, 1.15f);
        c.fill(rock.grown(0.8f), kInk.withAlpha(0.85f));
        c.fill(rock, [&, light](float x, float y) { return Concrete(n, x, y, light); });
    }
    // A bent bar poking out of the pile.
    c.fill(Shape::capsule(30, floor + 12, 22, floor + 27, 0.9f), Color::bytes(96, 54, 36));
    c.clearEdges(1.5f);
    return c;
}

Canvas PropPainter::health() {
    Canvas c(64, 64);
    c.setView(64.0f / kHealthIconSize, 64.0f / kHealthIconSize);
    // A heart from two circles and a point.
    auto heart = [](float grow) {
        Shape left = Shape::circle(13.5f, 25, 8.5f + grow);
        Shape right = Shape::circle(26.5f, 25, 8.5f + grow);
        // The lower point moves further than grow, 2.64 units for 2.2, because a sharp tip needs
        // more offset to show a rim. The upper edge can stay at y 22, where the circles cover it.
        Shape tip = Shape::polygon({{6.0f - grow * 0.7f, 22}, {34.0f + grow * 0.7f, 22}, {20, 6.5f - grow * 1.2f}});
        // The smallest of the three distances is the union of the parts. They are captured by
        // value because the locals are gone once heart returns.
        return Shape(3, 3, 37, 37, [=](float x, float y) {
            return std::min({left.distance(x, y), right.distance(x, y), tip.distance(x, y)});
        });
    };
    c.fill(heart(2.2f), kInk);
    Shape inner = heart(0.0f);
    c.fill(inner, [&](float, float y) {
        // 0 at y 8 near the point and 1 at y 34 near the top, so the red brightens upwards.
        float k = std::clamp((y - 8) / 26.0f, 0.0f, 1.0f);
        return Color::mix(Color::bytes(150, 10, 20), Color::bytes(236, 40, 44), k);
    });
    c.fill(Shape::ellipse(13, 28, 3.5f, 2.2f), Color(1, 1, 1, 0.65f), 2.0f);
    // A white cross on the heart: it is also the sign for first aid.
    c.fill(Shape::box(18, 13, 22, 27, 0.5f), Color(1, 1, 1, 0.9f));
    c.fill(Shape::box(13, 18, 27, 22, 0.5f), Color(1, 1, 1, 0.9f));
    c.clearEdges(1.0f);
    return c;
}
