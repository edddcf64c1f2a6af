// Hashed lattice values, smoothly interpolated; the fractal sum doubles frequency and period per octave.
#include "tools/noise.h"

#include <cmath>

namespace {
// C++ gives % the sign of the left operand, so negative cells need the shift: Wrap(-1, 8) is -1 +
// 8 = 7.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    int r = v % period;
    return r < 0 ? r + period : r;
}
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

// y is mixed in after x has been scrambled, so swapping x and y gives another value. The low 24
// bits fit a float exactly, and 0 and 1 can both come out.
float Noise::lattice(int x, int y) const {
    uint32_t h = seed_ * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) * (1.0f / 16777215.0f);
}

float Noise::value(float x, float y, int periodX, int periodY) const {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // The neighbour is wrapped after the + 1: with a period of 8, cell 7 blends towards lattice
    // point 0, which closes the seam.
    int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    float a = lattice(x0, y0), b = lattice(x1, y0);
    float c = lattice(x0, y1), d = lattice(x1, y1);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fbm(float x, float y, int octaves, int periodX, int periodY) const {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value(x, y, periodX, periodY);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        periodX *= 2;
        periodY *= 2;
        weight *= 0.5f;
    }
    // Dividing by the summed weights keeps the range: three octaves add up to 0.875. Needs at
    // least one octave.
    return sum / total;
}
