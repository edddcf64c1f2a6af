// The night sky, skyline and burning tower behind the title; the button faces as lit rounded boxes with their labels.
#include "tools/menu_painter.h"

#include <algorithm>
#include <cmath>

#include "menu/menu_layout.h"
#include "tools/fire_palette.h"
#include "tools/glyph_rasterizer.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
constexpr float kBack = kMenuBackgroundSize;  // the background's units are the screen's
constexpr float kFaceX0 = kButtonFaceX, kFaceY0 = kButtonFaceY;
constexpr float kFaceX1 = kFaceX0 + kButtonWidth, kFaceY1 = kFaceY0 + kButtonHeight;
constexpr int kPictureWidth = kButtonPictureWidth, kPictureHeight = kButtonPictureHeight;

// The clickable face of a button, and how far up it y lies (0 at its bottom, 1 at its top).
Shape Face() { return Shape::box(kFaceX0, kFaceY0, kFaceX1, kFaceY1, 10); }
float UpTheFace(float y) { return (y - kFaceY0) / (kFaceY1 - kFaceY0); }

// What the screen shows at (x, y) before a button goes over it: the background picture,
// sampled as the game's linear filter samples it, left of x 600, and the black strip beyond.
Color Behind(const Canvas& back, float x, float y) {
    if (x >= kBack) return Color(0, 0, 0);
    const float px = x * back.width() / kBack - 0.5f, py = y * back.height() / kBack - 0.5f;
    const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
    const float fx = px - x0, fy = py - y0;
    auto texel = [&](int tx, int ty) {
        return back.at(std::clamp(tx, 0, back.width() - 1), std::clamp(ty, 0, back.height() - 1)).withAlpha(1);
    };
    return Color::mix(Color::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                      Color::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}
}  // namespace

namespace {
// The tower's walls and roof line.
constexpr float kTowerX0 = 120, kTowerX1 = 340, kTowerRoof = 330;

// The night sky, with smoke drifting right from the tower, lit orange from below.
void PaintSky(Canvas& c) {
    const Noise smoke(602);
    c.paintRect(0, 0, kBack, kBack, [&](float x, float y) {
        float h = y / kBack;
        Color top = Color::bytes(6, 8, 24), low = Color::bytes(46, 22, 30);
        Color col = Color::mix(low, top, std::pow(h, 0.7f));
        float s = smoke.fbm(x / 90.0f - y / 260.0f, y / 70.0f, 5);
        float plume = std::clamp(1.0f - std::fabs(x - 230 - (y - 330) * 0.9f) / (60 + (y - 330) * 0.55f), 0.0f, 1.0f);
        plume *= y > 300 ? 1.0f : 0.0f;
        float a = std::clamp((s - 0.3f) * 2.2f, 0.0f, 1.0f) * plume;
        Color lit =
            Color::mix(Color::bytes(160, 84, 44), Color::bytes(74, 64, 68), std::clamp((y - 330) / 200.0f, 0.0f, 1.0f));
        col = Color::mix(col, lit, a * 0.9f);
        return col;
    });
}

void PaintStars(Canvas& c, Rng& rng) {
    for (int i = 0; i < 90; ++i) {
        float x = rng.range(0, kBack), y = rng.range(360, kBack), r = rng.range(0.4f, 1.1f);
        c.fill(Shape::circle(x, y, r), Color(0.85f, 0.88f, 1.0f, rng.range(0.3f, 0.9f)));
    }
}

// Distant blocks with a few lit windows, across the whole width.
void PaintSkyline(Canvas& c, Rng& rng) {
    float bx = 0;
    while (bx < kBack) {
        float w = rng.range(30, 70), h = rng.range(60, 170);
        c.fill(Shape::box(bx, 0, bx + w, h), Color::bytes(16, 14, 26));
        for (float wy = 12; wy < h - 8; wy += 14)
            for (float wx = bx + 6; wx < bx + w - 6; wx += 11)
                if (rng.unit() < 0.25f) c.fill(Shape::box(wx, wy, wx + 4, wy + 6), Color::bytes(200, 170, 90, 150));
        bx += w + rng.range(2, 10);
    }
}

// The burning office tower: its walls, its windows, the upper ones on fire and licking up the facade.
void PaintTower(Canvas& c, const Noise& flame) {
    const float tx0 = kTowerX0, tx1 = kTowerX1, ty1 = kTowerRoof;
    c.fill(Shape::box(tx0, 0, tx1, ty1), Color::bytes(38, 30, 32));
    c.fill(Shape::box(tx0 - 6, ty1, tx1 + 6, ty1 + 8), Color::bytes(58, 48, 48));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 6; ++col) {
            float wx = tx0 + 12 + col * 35, wy = 14 + row * 35;
            bool burning = (row >= 4 && (col + row) % 3 != 0) || (row == 8);
            Shape win = Shape::box(wx, wy, wx + 24, wy + 24, 1);
            if (burning) {
                c.fill(win, [&](float x, float y) {
                    float n = flame.fbm(x / 9.0f, y / 7.0f, 3);
                    return FirePalette::at(0.5f + 0.5f * n - (y - wy) / 60.0f).withAlpha(1.0f);
                });
            } else {
                c.fill(win, Color::bytes(24, 34, 62));
            }
            c.fill(Shape::box(wx + 11, wy, wx + 13, wy + 24), Color::bytes(30, 24, 26));
            if (burning && row >= 5) {
                c.paintRect(wx - 6, wy + 12, wx + 30, wy + 62, [&, wx, wy](float x, float y) {
                    float n = flame.fbm(x / 7.0f + row, y / 9.0f, 3);
                    float across = 1.0f - std::fabs(x - (wx + 12)) / 18.0f;
                    float up = 1.0f - (y - (wy + 12)) / 50.0f;
                    return FirePalette::at(across * up * 1.5f - n * 0.7f);
                });
            }
        }
    }
}

// Flames out of the upper windows and over the roof.
void PaintRoofFire(Canvas& c, const Noise& flame) {
    const float tx0 = kTowerX0, tx1 = kTowerX1, ty1 = kTowerRoof;
    c.paintRect(tx0 - 20, 150, tx1 + 30, 460, [&](float x, float y) {
        float n = flame.fbm(x / 22.0f, y / 18.0f - 3, 4);
        float roof = std::clamp(1.0f - (y - ty1) / 110.0f, 0.0f, 1.0f) * (y > ty1 - 4 ? 1.0f : 0.0f);
        float side = std::clamp(1.0f - std::fabs(x - (tx0 + tx1) / 2) / 120.0f, 0.0f, 1.0f);
        float heat = roof * side * 1.5f - n * 0.8f;
        return FirePalette::at(heat);
    });
}

// "VELMOR" in the top left, glowing, shrunk to fit clear of the buttons' pictures.
void PaintTitle(Canvas& c, const std::string& boldFont) {
    const float titleLeft = 24, titleRight = static_cast<float>(kNewButtonArea.x - kButtonFaceX - 16);
    auto titleAt = [&](int size) { return GlyphRasterizer(boldFont, size).text("VELMOR", 3).trimmed(); };
    const int size = 92;
    Mask title = titleAt(size);
    float fit = (c.pixelX(titleRight) - c.pixelX(titleLeft) - 10) / static_cast<float>(title.width());
    if (fit < 1.0f) title = titleAt(static_cast<int>(size * fit));
    Mask border = title.dilated(3.0f);
    int px = static_cast<int>(c.pixelX(titleLeft)) + 5 + title.originX, py = static_cast<int>(c.pixelY(500));
    Mask glowMask = title.dilated(10.0f);
    c.stamp(glowMask, px, py, Color::bytes(255, 90, 10, 70));
    c.stamp(border, px, py, Color::bytes(20, 6, 4));
    c.stamp(title, px, py, [&](float, float y) {
        float k = std::clamp((y - 500) / 60.0f, 0.0f, 1.0f);
        return Color::mix(Color::bytes(255, 236, 150), Color::bytes(236, 70, 12), k);
    });
}

// Darker towards the right, where the buttons sit.
void ShadeRight(Canvas& c) {
    c.paintRect(0, 0, kBack, kBack, [](float x, float) {
        float k = std::clamp((x - 330) / 150.0f, 0.0f, 1.0f);
        return Color(0, 0, 0, 0.75f * k);
    });
}
}  // namespace

Canvas MenuPainter::background(const std::string& boldFont) {
    // Drawn in the menu's own units (600 x 600, the screen's) on a 512 x 512 picture.
    Canvas c(512, 512);
    c.setView(512.0f / kBack, 512.0f / kBack);
    const Noise flame(603);
    Rng rng(604);
    PaintSky(c);
    PaintStars(c, rng);
    PaintSkyline(c, rng);
    PaintTower(c, flame);
    PaintRoofFire(c, flame);
    PaintTitle(c, boldFont);
    ShadeRight(c);
    return c;
}

Canvas MenuPainter::button(const std::string& label, const std::string& boldFont, const Rect& area) {
    Canvas c(kPictureWidth, kPictureHeight);
    // The picture is opaque: its surround repeats what it covers, so no dark box shows.
    const Canvas back = background(boldFont);
    const float left = static_cast<float>(area.x - kButtonFaceX), bottom = static_cast<float>(area.y - kButtonFaceY);
    c.paintRect(0, 0, kPictureWidth, kPictureHeight,
                [&](float x, float y) { return Behind(back, left + x, bottom + y); });
    Shape face = Face();
    c.fill(face.grown(3), Color::bytes(150, 70, 26));
    c.fill(face.grown(1), Color::bytes(30, 12, 8));
    c.fill(face, [](float, float y) {
        float k = UpTheFace(y);
        return Color::mix(Color::bytes(96, 20, 12), Color::bytes(196, 64, 24), k);
    });
    c.fill(Shape::box(kFaceX0 + 8, kFaceY1 - 14, kFaceX1 - 8, kFaceY1 - 4, 5), Color(1, 0.8f, 0.6f, 0.22f), 2);
    GlyphRasterizer raster(boldFont, 34);
    Mask text = raster.text(label, 3);
    int x = kPictureWidth / 2 - text.width() / 2 + text.originX, y = 20;
    c.stamp(text.dilated(2.5f), x + 1, y - 2, Color(0, 0, 0, 0.6f));
    c.stamp(text, x, y, Color::bytes(255, 240, 210));
    return c;
}

Canvas MenuPainter::glow() {
    Canvas c(kPictureWidth, kPictureHeight);
    c.paintRect(0, 0, kPictureWidth, kPictureHeight,
                [](float, float) { return Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f); });
    Shape face = Face();
    c.fill(face.grown(2), Color(1.0f, 0.86f, 0.70f, 0.8f), 2.5f);
    c.fill(face, [](float, float y) {
        float k = UpTheFace(y);
        return Color(0.72f + 0.15f * k, 0.66f + 0.12f * k, 0.58f + 0.08f * k);
    });
    return c;
}
