// The building read from the level's collision lines: floor slabs, stair treads grouped
// into staircases, low barriers, ceiling stubs and walls, all y-up in world units.
#pragma once
#include <vector>

struct Slab {
    float x0, x1, top, bottom;  // a thin landing has no underside line; bottom is then top - 8
    bool thin;
};
struct Tread {
    float x0, x1, y;
};
struct Staircase {
    std::vector<Tread> treads;  // top first
    float minX, maxX, minY;
    bool descendsLeft;
};
struct VerticalLine {
    float x, y0, y1;  // y0 < y1
};
struct Stub {
    float x0, x1, y;
};

class LevelLayout {
public:
    static constexpr float kWorld = 2048;

    // Reads the level's own segment table.
    LevelLayout();

    const std::vector<Slab>& slabs() const { return slabs_; }
    const std::vector<Staircase>& staircases() const { return staircases_; }
    const std::vector<VerticalLine>& barriers() const { return barriers_; }
    const std::vector<VerticalLine>& walls() const { return walls_; }
    const std::vector<Stub>& stubs() const { return stubs_; }
    // Floor tops, lowest first (the ground floor's top surface comes first).
    const std::vector<float>& floorLevels() const { return floorLevels_; }
    // The highest floor top at or below y, or 0 below the ground floor's.
    float floorBelow(float y) const;
    // The underside of the slab above the given floor level at x, or the world top.
    float ceilingAbove(float floorTop, float x) const;

private:
    std::vector<Slab> slabs_;
    std::vector<Staircase> staircases_;
    std::vector<VerticalLine> barriers_, walls_;
    std::vector<Stub> stubs_;
    std::vector<float> floorLevels_;
};
