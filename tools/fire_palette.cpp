// A table of colour stops along the heat, mixed linearly between neighbours.
#include "tools/fire_palette.h"

#include <algorithm>

// Clamps the heat to 0..1, takes the first stop at or above it and mixes linearly from the stop
// before.
Color FirePalette::at(float heat) {
    struct Stop {
        float heat;
        Color color;
    };
    static const Stop kStops[] = {
        {0.00f, Color::bytes(90, 10, 0, 0)},       {0.12f, Color::bytes(150, 24, 4, 90)},
        {0.28f, Color::bytes(214, 64, 8, 210)},    {0.45f, Color::bytes(246, 124, 20, 255)},
        {0.65f, Color::bytes(255, 186, 52, 255)},  {0.85f, Color::bytes(255, 232, 130, 255)},
        {1.00f, Color::bytes(255, 250, 214, 255)},
    };
    float h = std::clamp(heat, 0.0f, 1.0f);
    for (size_t i = 1; i < sizeof kStops / sizeof kStops[0]; ++i) {
        if (h <= kStops[i].heat) {
            // Heat 0.2 lies between 0.12 and 0.28, so t is 0.5 and alpha is halfway from 90 to
            // 210. Stop heats must strictly rise, or this divides by zero.
            float t = (h - kStops[i - 1].heat) / (kStops[i].heat - kStops[i - 1].heat);
            return Color::mix(kStops[i - 1].color, kStops[i].color, t);
        }
    }
    return kStops[sizeof kStops / sizeof kStops[0] - 1].color;
}
