// Colours as straight (not premultiplied) float RGBA in 0..1.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // 0..255 components, for palettes written the usual way.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }
    // A component as a file's 0..255 byte, rounded to the nearest.
    static uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    Color withAlpha(float alpha) const { return Color(r, g, b, alpha); }
    Color scaled(float k) const { return Color(r * k, g * k, b * k, a); }
    static Color mix(const Color& p, const Color& q, float t) {
        return Color(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t);
    }
};
