// Collision lines sorted by shape: long ones into slabs, short into treads and stubs, upright into barriers and walls.
#include "tools/level_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/level1_data.h"

namespace {
struct Line {
    float x0, x1, y0, y1;
};
constexpr float kThinLanding = 8;

struct Lines {
    std::vector<Line> horizontal, vertical;
};

// The level's segments flipped to y up, level ones apart from upright ones.
Lines FlippedLines() {
    constexpr float kWorld = LevelLayout::kWorld;
    Lines lines;
    for (const TopDownSegment& s : kLevel1Segments) {
        Line l{static_cast<float>(std::min(s.x1, s.x2)), static_cast<float>(std::max(s.x1, s.x2)),
               kWorld - static_cast<float>(std::max(s.y1, s.y2)), kWorld - static_cast<float>(std::min(s.y1, s.y2))};
        (l.y0 == l.y1 ? lines.horizontal : lines.vertical).push_back(l);
    }
    return lines;
}

bool Overlaps(const Line& a, const Line& b) { return a.x0 < b.x1 && b.x0 < a.x1; }

// Long lines are floor tops or slab undersides: an underside has a top 15 to 30 above it.
bool IsUnderside(const Line& line, const std::vector<Line>& longLines) {
    bool underside = false;
    for (const Line& other : longLines) {
        float d = other.y0 - line.y0;
        if (d >= 15 && d <= 30 && Overlaps(line, other)) underside = true;
    }
    return underside;
}

// The slab whose top surface the line is: down to its underside, thin where it has none.
Slab SlabUnder(const Line& top, const std::vector<Line>& longLines) {
    float bottom = top.y0 - kThinLanding;
    bool thin = true;
    for (const Line& other : longLines) {
        float d = top.y0 - other.y0;
        if (d >= 15 && d <= 30 && Overlaps(top, other)) {
            bottom = other.y0;
            thin = false;
        }
    }
    if (top.y0 <= 30) {  // the ground floor: solid down to the world's bottom edge
        bottom = 0;
        thin = false;
    }
    return {top.x0, top.x1, top.y0, bottom, thin};
}

// The staircase from tread first down: treads that meet end to end, each at most 25 lower,
// taken from the unused ones (highest first) and marked used.
Staircase StaircaseFrom(const std::vector<Tread>& treads, size_t first, std::vector<bool>& used) {
    Staircase st;
    st.treads.push_back(treads[first]);
    used[first] = true;
    for (bool grown = true; grown;) {
        grown = false;
        const Tread& last = st.treads.back();
        for (size_t j = 0; j < treads.size(); ++j) {
            if (used[j]) continue;
            const Tread& t = treads[j];
            bool touches = std::fabs(t.x1 - last.x0) <= 1 || std::fabs(t.x0 - last.x1) <= 1;
            if (touches && last.y - t.y > 0 && last.y - t.y <= 25) {
                st.treads.push_back(t);
                used[j] = true;
                grown = true;
                break;
            }
        }
    }
    st.minX = st.maxX = st.treads[0].x0;
    st.minY = st.treads[0].y;
    for (const Tread& t : st.treads) {
        st.minX = std::min(st.minX, t.x0);
        st.maxX = std::max(st.maxX, t.x1);
        st.minY = std::min(st.minY, t.y);
    }
    st.descendsLeft = st.treads.back().x0 < st.treads.front().x0;
    return st;
}

// Treads that meet end to end, 21 apart, form one staircase.
std::vector<Staircase> Staircases(std::vector<Tread> treads) {
    std::sort(treads.begin(), treads.end(), [](const Tread& a, const Tread& b) { return a.y > b.y; });
    std::vector<bool> used(treads.size(), false);
    std::vector<Staircase> staircases;
    for (size_t i = 0; i < treads.size(); ++i) {
        if (!used[i]) staircases.push_back(StaircaseFrom(treads, i, used));
    }
    return staircases;
}
}  // namespace

LevelLayout::LevelLayout() {
    const Lines lines = FlippedLines();
    std::vector<Line> longLines;
    std::vector<Tread> treads;
    for (const Line& l : lines.horizontal) {
        float len = l.x1 - l.x0;
        if (len >= 100)
            longLines.push_back(l);
        else if (len >= 12)
            treads.push_back({l.x0, l.x1, l.y0});
        else
            stubs_.push_back({l.x0, l.x1, l.y0});
    }

    for (const Line& top : longLines) {
        if (IsUnderside(top, longLines)) continue;
        const Slab slab = SlabUnder(top, longLines);
        slabs_.push_back(slab);
        if (!slab.thin && std::find(floorLevels_.begin(), floorLevels_.end(), top.y0) == floorLevels_.end())
            floorLevels_.push_back(top.y0);
    }
    std::sort(floorLevels_.begin(), floorLevels_.end());

    staircases_ = Staircases(std::move(treads));

    for (const Line& l : lines.vertical) {
        VerticalLine v{l.x0, l.y0, l.y1};
        (l.y1 - l.y0 < 100 ? barriers_ : walls_).push_back(v);
    }
}

float LevelLayout::floorBelow(float y) const {
    float best = 0;
    for (float f : floorLevels_)
        if (f <= y) best = f;
    return best;
}

float LevelLayout::ceilingAbove(float floorTop, float x) const {
    float best = kWorld;
    for (const Slab& s : slabs_) {
        if (s.thin || x < s.x0 || x > s.x1) continue;
        if (s.bottom > floorTop && s.bottom < best) best = s.bottom;
    }
    return best;
}
