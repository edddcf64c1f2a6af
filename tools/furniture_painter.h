// Dark office furniture against the back wall of a storey: desks with monitors, chairs,
// filing cabinets, plants and water coolers, lit only by a warm rim from the fire.
// Kept dark and low so it reads as background, never as something to stand on.
#pragma once
#include "tools/canvas.h"
#include "tools/rng.h"

class FurniturePainter {
public:
    // One piece standing on the floor at floorTop, centred at x; kind picks what.
    enum class Kind { kDesk, kCabinet, kPlant, kCooler, kChair };
    static void paint(Canvas& c, Kind kind, float x, float floorTop, Rng& rng);
};
