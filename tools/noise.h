// Seeded value noise and fractal sums of it, optionally periodic so pictures and
// animations can wrap without a seam.
#pragma once
#include <cstdint>

class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // Smooth noise in 0..1 on a unit lattice. A period of 0 means no wrap on that axis.
    float value(float x, float y, int periodX = 0, int periodY = 0) const;
    // Sum of octaves, each at twice the frequency and half the weight; 0..1.
    // Periods apply to the first octave and double with it.
    float fbm(float x, float y, int octaves, int periodX = 0, int periodY = 0) const;

private:
    float lattice(int x, int y) const;
    uint32_t seed_;
};
