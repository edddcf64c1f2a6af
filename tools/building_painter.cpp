// Paints the background in layers, back to front: walls, windows, shafts, furniture, doors, lamps, then the structure.
#include "tools/building_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/door_places.h"
#include "game/fire_grid.h"
#include "game/sprite_layout.h"
#include "tools/door_painter.h"
#include "tools/furniture_painter.h"
#include "tools/glyph_rasterizer.h"
#include "tools/noise.h"
#include "tools/rng.h"

namespace {
// Turns a LevelLayout into pixels on a Canvas. Each layer blends over what is already there, so
// the order of calls in paintRows decides what hides what. Positions come from the layout's lines
// and the game's door places, with y growing upwards. walls has to run first: it fills the whole
// square, and shafts reads back the colours under it. Random numbers are drawn in the loops, not
// in the per-pixel callbacks here, and from fixed seeds, so a band of rows goes through the same
// sequence as the full picture.
struct FireStart {
    float x, floorTop;
};

// Where each floor's fire starts: the middle of its first flame, on the floor line the flame
// stands 5 below. Soot and glow gather there.
std::vector<FireStart> FireStarts() {
    std::vector<FireStart> starts;
    for (const FlamePlace& p : kFirstFlames) {
        starts.push_back({static_cast<float>(p.x + kFlameSprite.bodyWidth / 2), static_cast<float>(p.y + 5)});
    }
    return starts;
}
// Built once at start-up and only read afterwards, so painters on several threads can share it.
const std::vector<FireStart> kFireStarts = FireStarts();
// The order matters as well as the values: windows() draws its random towers in this order, so
// moving an entry changes the view behind the later windows.
constexpr float kWindowCentres[] = {440, 716, 987, 1266, 1540};

constexpr float kWorld = LevelLayout::kWorld;
const Color kInk = Color::bytes(10, 8, 8);

// An S-shaped ramp from 0 at a to 1 at b, flat at both ends. The two must differ, since their
// difference is the divisor. Smoothstep(0.1, 0.8, 0.45) has t = 0.5 and gives 0.5.
float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The coarse noise is sampled at x / 24 and y / 10, which stretches its patches sideways; the fine
// noise adds a small grain. The three factors at the end tint the grey slightly warm. light scales
// the result, so callers use it for lit edges and shadows.
Color Concrete(const Noise& n, float x, float y, float light) {
    float v = n.fbm(x / 24.0f, y / 10.0f, 4);
    float fine = n.value(x / 2.1f + 91, y / 2.1f);
    float g = (0.56f + 0.14f * v + 0.04f * fine) * light;
    return Color(g * 1.02f, g * 0.985f, g * 0.94f);
}

class Painter {
public:
    Painter(const LevelLayout& layout, Canvas& c) : layout_(layout), c_(c) {}

    void walls() {
        const Noise plaster(701), soot(702);
        // Covers every pixel of the world, which gives each later layer a base to blend over.
        c_.paintRect(0, 0, kWorld, kWorld, [&](float x, float y) {
            float floor = layout_.floorBelow(y);
            float ceiling = layout_.ceilingAbove(floor, x);
            float hy = y - floor, room = std::max(1.0f, ceiling - floor);
            float n = plaster.fbm(x / 60.0f, y / 60.0f, 4);
            Color col = Color::mix(Color::bytes(52, 38, 34), Color::bytes(74, 54, 44), n);
            // Panelling: a darker dado below 60 with a thin moulding.
            if (hy < 60) col = col.scaled(0.78f);
            // Below 60 the moulding darkens the dado's colour once more, to 0.78 * 0.6 = 0.47,
            // while its upper half gets 0.6 alone.
            if (std::fabs(hy - 60) < 1.5f) col = col.scaled(0.6f);
            // Smoke gathers under the ceiling.
            float billow = soot.fbm(x / 150.0f, y / 45.0f, 4);
            // Smoke begins about a third of the way up and is full at the ceiling, with billow
            // making its lower edge uneven. In a room 225 high with billow 0.5 it starts at 67.5 +
            // 20 = 87.5.
            float depth = Smoothstep(room * 0.3f + billow * 40.0f, room, hy);
            // The last factor thickens the smoke with height in the building: 0.75 at floor 0, 1
            // at floor 1775.
            float smoke = depth * (0.6f + 0.4f * billow) * (0.75f + 0.25f * floor / 1775.0f);
            Color smokeColour = Color::mix(Color::bytes(22, 20, 22), Color::bytes(58, 48, 44), billow);
            col = Color::mix(col, smokeColour, std::min(1.0f, smoke * 1.1f));
            // Fire light from the floor, strongest around the floor's fire start.
            float glow = std::exp(-hy / 70.0f) * 0.35f;
            // Floors are matched by exact float equality, so a fire start lights its storey only
            // if its floorTop is the very value floorBelow returns. Right at the fire the glow is
            // 0.35 + 0.7 = 1.05, which adds 0.44 to red but only 0.02 to blue.
            for (const FireStart& f : kFireStarts)
                if (f.floorTop == floor) glow += std::exp(-std::fabs(x - f.x) / 260.0f) * std::exp(-hy / 120.0f) * 0.7f;
            col.r = std::min(1.0f, col.r + glow * 0.42f);
            col.g = std::min(1.0f, col.g + glow * 0.14f);
            col.b = std::min(1.0f, col.b + glow * 0.02f);
            return col;
        });
        // Soot plumes rising from the fire starts and spreading under the ceiling.
        for (const FireStart& f : kFireStarts) {
            // Only the ceiling lookup uses the clamped x; the plume stays centred on f.x. A fire
            // near either side of the building thus takes its ceiling height from further in.
            float ceiling = layout_.ceilingAbove(f.floorTop, std::clamp(f.x, 330.0f, 1700.0f));
            // The 320 on each side leaves room for the plume's widest reach, 60 + 230 = 290 at the
            // ceiling. Halfway up it is 60 + 57.5 = 117.5. Raising the width formula past 320
            // would cut the plume off in a straight vertical edge.
            c_.paintRect(std::max(0.0f, f.x - 320), f.floorTop, std::min(kWorld, f.x + 320), ceiling,
                         [&, f, ceiling](float x, float y) {
                             float h = (y - f.floorTop) / (ceiling - f.floorTop);
                             float width = 60 + 230 * h * h;
                             float k = std::clamp(1.0f - std::fabs(x - f.x) / width, 0.0f, 1.0f);
                             float n = soot.fbm(x / 50.0f, y / 50.0f, 4);
                             // Nothing shows in the lowest tenth of the room, so the soot seems to
                             // form above the flame. The 0.9 keeps a little wall visible in the
                             // densest part.
                             float a = k * Smoothstep(0.1f, 0.8f, h) * (0.45f + 0.55f * n) * 0.9f;
                             return Color::bytes(12, 9, 8).withAlpha(a);
                         });
        }
    }

    void windows() {
        // One generator serves all windows in turn. Skipping a window because it lies outside the
        // current band would shift the numbers for those after it, and bands would no longer join
        // up.
        Rng rng(711);
        const Noise sky(712);
        for (float floor : layout_.floorLevels()) {
            for (float cx : kWindowCentres) {
                if (floor > 1700 && cx < 300) continue;
                // The pane is 88 by 88. The frame around it is simply a box 5 larger on each side,
                // painted first.
                float x0 = cx - 44, x1 = cx + 44, y0 = floor + 62, y1 = floor + 150;
                c_.fill(Shape::box(x0 - 5, y0 - 5, x1 + 5, y1 + 5, 1), Color::bytes(26, 22, 24));
                c_.fill(Shape::box(x0, y0, x1, y1), [&](float x, float y) {
                    float k = (y - y0) / (y1 - y0);
                    Color col = Color::mix(Color::bytes(20, 34, 70), Color::bytes(8, 14, 38), k);
                    float haze = sky.fbm(x / 40.0f, y / 30.0f, 3);
                    return Color::mix(col, Color::bytes(34, 46, 84), haze * 0.4f);
                });
                // Far towers with a few warm lights.
                float bx = x0;
                // Each tower is at least 10 wide with a gap of 1, so bx always advances and at
                // most 8 towers fit in the pane. The last one is cut at x1 to stay inside the
                // frame.
                while (bx < x1) {
                    float w = rng.range(10, 26), h = rng.range(14, 48);
                    float top = std::min(y1, y0 + h);
                    c_.fill(Shape::box(bx, y0, std::min(x1, bx + w), top), Color::bytes(10, 12, 24));
                    // The limits stop 3 short of the tower's top and right side, so a light of 2
                    // by 3 never sticks out.
                    for (float ly = y0 + 4; ly < top - 3; ly += 7)
                        for (float lx = bx + 2; lx < std::min(x1, bx + w) - 3; lx += 5)
                            if (rng.unit() < 0.3f)
                                c_.fill(Shape::box(lx, ly, lx + 2, ly + 3), Color::bytes(220, 128, 40));
                    bx += w + 1;
                }
                // Glass sheen and the frame's cross.
                c_.fill(Shape::polygon({{x0 + 8, y0}, {x0 + 26, y0}, {x0 + 52, y1}, {x0 + 34, y1}}),
                        Color(0.6f, 0.7f, 1.0f, 0.06f));
                c_.fill(Shape::box(cx - 2, y0, cx + 2, y1), Color::bytes(26, 22, 24));
                c_.fill(Shape::box(x0, y0 + 54, x1, y0 + 58), Color::bytes(26, 22, 24));
                c_.fill(Shape::box(x0 - 8, y0 - 9, x1 + 8, y0 - 5), Color::bytes(44, 36, 36));
            }
        }
    }

    // Intervals of a floor that stay free of furniture: doors, stairs, walls and the exit.
    bool blocked(float floor, float x0, float x1) const {
        // Spans that merely touch do not count as a hit: 100 to 160 and 160 to 200 leave each
        // other free.
        auto hits = [&](float a, float b) { return x0 < b && a < x1; };
        // Every floor in this range is checked against the door columns of both the first and the
        // last row, without asking which row stands on it. The span is wider than the recess that
        // doors() paints, x - 6 to x + 83, so furniture keeps some distance from the frame.
        if (floor > 250 && floor < 1600)
            for (int col = 0; col < kDoorColumns; ++col)
                for (int row : {0, kDoorRows - 1}) {
                    const float x = static_cast<float>(DoorPlaceX(row, col));
                    if (hits(x - 14, x + 90)) return true;
                }
        // Catches stairs whose lowest point is less than 40 above this floor. The whole stretch
        // from the stairs to that side of the world is closed, 8 further out than the wall
        // shafts() paints.
        for (const Staircase& st : layout_.staircases())
            if (st.minY - floor < 40 && st.minY > floor &&
                hits(st.descendsLeft ? st.minX - 24 : 0, st.descendsLeft ? kWorld : st.maxX + 24))
                return true;
        for (const VerticalLine& b : layout_.barriers())
            if (b.y0 - floor < 30 && b.y0 > floor && hits(b.x - 40, b.x + 40)) return true;
        // The lowest floor keeps its left end free for what exitDoor() paints there: the door up
        // to x = 95 and the arrow up to 146.
        if (floor < 30 && hits(0, 160)) return true;
        if (floor > 1700 && hits(0, 290)) return true;
        return false;
    }

    void furniture() {
        // The generator is also handed to FurniturePainter, so pieces must be painted in the same
        // order and number for every band. A change to the slabs or to blocked() rearranges the
        // furniture that follows.
        Rng rng(751);
        using K = FurniturePainter::Kind;
        for (const Slab& slab : layout_.slabs()) {
            if (slab.thin) continue;
            float floor = slab.top;
            float x = slab.x0 + 20;
            while (x < slab.x1 - 30) {
                x += rng.range(25, 90);
                // Out of ten picks, four are desks, two cabinets, two plants, one a cooler and one
                // a chair.
                int pick = rng.below(10);
                K kind = pick < 4   ? K::kDesk
                         : pick < 6 ? K::kCabinet
                         : pick < 8 ? K::kPlant
                         : pick < 9 ? K::kCooler
                                    : K::kChair;
                // Half the width reserved on the floor. A desk's 124 leaves room for its chair,
                // which is set 34 left or 30 right of the desk's centre.
                float half = kind == K::kDesk ? 62 : kind == K::kCabinet ? 18 : 14;
                // A piece that does not fit is dropped, not moved. The next round draws a new gap
                // and a new kind, so a narrow plant may still land where a desk failed.
                if (x + 2 * half > slab.x1 - 12 || blocked(floor, x, x + 2 * half)) {
                    x += 20;
                    continue;
                }
                FurniturePainter::paint(c_, kind, x + half, floor, rng);
                if (kind == K::kDesk)
                    FurniturePainter::paint(c_, K::kChair, x + half + (rng.unit() < 0.5f ? -34 : 30), floor, rng);
                x += 2 * half;
            }
        }
    }

    // Stair cores: concrete block walls behind each staircase, with the storey's number.
    void shafts(const std::string& boldFont) {
        const Noise n(761);
        GlyphRasterizer raster(boldFont, 40);
        for (const Staircase& st : layout_.staircases()) {
            float floor = layout_.floorBelow(st.minY);
            // The ceiling is looked up near the middle of the building instead of over the stairs,
            // so whatever lies above the staircase does not affect the shaft's height.
            float top = layout_.ceilingAbove(floor, 1000);
            float x0 = st.descendsLeft ? st.minX - 16 : 0, x1 = st.descendsLeft ? kWorld : st.maxX + 16;
            c_.paintRect(x0, floor, x1, top, [&](float x, float y) {
                // Reads the pixel about to be painted. At one pixel per unit, cutting off the
                // fraction of the pixel's centre gives its own index. This is why shafts must
                // follow walls: 45% of the wall's soot and glow stays visible through the blocks.
                Color base = c_.at(static_cast<int>(x), static_cast<int>(y));
                // Blocks are 40 by 20, and odd rows shift by half a block. At x = 50, 30 above the
                // floor, row is 1, bx is 70 mod 40 = 30 and by is 10, so the point lies inside a
                // block, not in mortar.
                float row = std::floor((y - floor) / 20.0f);
                float bx = std::fmod(x + (static_cast<int>(row) % 2) * 20.0f, 40.0f);
                float by = std::fmod(y - floor, 20.0f);
                bool mortar = bx < 1.5f || by < 1.5f;
                // Sampled at the block's column and row numbers, so the noise gives one shade to
                // the whole block.
                float v = n.value(std::floor((x + (static_cast<int>(row) % 2) * 20.0f) / 40.0f), row);
                Color block = Color::mix(Color::bytes(40, 38, 42), Color::bytes(56, 52, 56), v);
                if (mortar) block = block.scaled(0.7f);
                return Color::mix(block, base, 0.45f);
            });
            // The storey's number, stencilled under the landing at the top of the stairs.
            int storey = static_cast<int>((floor - 25) / 250.0f + 0.5f) + 1;
            // Storeys count from 1 in steps of 250, rounded to the nearest: floor 0 gives 1, 275
            // gives 2 and 1775 gives 8.
            Mask number = raster.text(std::to_string(storey)).trimmed();
            // Placed beyond the upper end of the stairs, on the side where the shaft wall runs on
            // to the edge of the world.
            float nx = st.descendsLeft ? st.maxX + 40 : st.minX - 80;
            float ny = floor + 120;
            c_.stamp(number, static_cast<int>(nx), static_cast<int>(ny), Color::bytes(200, 150, 40, 150));
        }
    }

    // Each door is built from nested boxes: the frame, then a darker recess 4 smaller at the sides
    // and top, then a sill strip just under the door. The recess starts at the floor and not at y,
    // so a door that stands higher has no bare wall beneath it.
    void doors() {
        for (int r = 0; r < kDoorRows; ++r) {
            for (int col = 0; col < kDoorColumns; ++col) {
                if (!DoorPlaceUsed(r, col)) continue;
                float x = static_cast<float>(DoorPlaceX(r, col));
                float y = static_cast<float>(DoorPlaceY(r));
                float floor = layout_.floorBelow(y);
                // A dark recess from the floor up to the door and a steel frame around it.
                c_.fill(Shape::box(x - 6, floor, x + 83, y + 144), Color::bytes(40, 34, 34));
                c_.fill(Shape::box(x - 2, floor, x + 79, y + 140), Color::bytes(14, 10, 10));
                c_.fill(Shape::box(x - 4, y - 4, x + 81, y - 1), Color::bytes(58, 50, 48));
                DoorPainter::paintDoor(c_, x, y, 0, 0);
            }
        }
    }

    // Uses the first entry of floorLevels(), so the list must not be empty. Its x positions are
    // fixed, and blocked() has to keep matching them.
    void exitDoor(const std::string& boldFont) {
        float floor = layout_.floorLevels().front();
        float x0 = 14, x1 = 89, y1 = floor + 138;
        c_.fill(Shape::box(x0 - 6, floor, x1 + 6, y1 + 6), Color::bytes(40, 44, 40));
        c_.fill(Shape::box(x0, floor, x1, y1), [&](float x, float) {
            float k = (x - x0) / (x1 - x0);
            return Color::mix(Color::bytes(38, 92, 60), Color::bytes(24, 70, 44), k);
        });
        c_.fill(Shape::box(x0 + 6, floor + 8, x1 - 6, y1 - 8, 1), Color::bytes(32, 80, 52));
        c_.fill(Shape::box(x0 + 4, floor + 62, x1 - 4, floor + 70, 3), Color::bytes(170, 176, 168));
        // The green sign, glowing.
        float sy0 = y1 + 14, sy1 = sy0 + 30, sx0 = 12, sx1 = 92;
        // The halo goes down before the sign, which then covers its middle and leaves only the
        // soft green rim on the wall.
        c_.fill(Shape::box(sx0 - 24, sy0 - 26, sx1 + 24, sy1 + 30, 30), Color::bytes(40, 255, 90).withAlpha(0.16f),
                24.0f);
        c_.fill(Shape::box(sx0 - 2, sy0 - 2, sx1 + 2, sy1 + 2, 3), Color::bytes(20, 30, 20));
        c_.fill(Shape::box(sx0, sy0, sx1, sy1, 2), Color::bytes(30, 190, 80));
        GlyphRasterizer raster(boldFont, 22);
        Mask text = raster.text("EXIT", 1);
        // stamp subtracts the mask's originX, so it is added here to cancel out. With a width of
        // 60 the left edge lands at 52 - 30 = 22 whatever the origin.
        int px = static_cast<int>((sx0 + sx1) / 2) - text.width() / 2 + text.originX;
        int py = static_cast<int>(sy0 + 7);
        c_.stamp(text, px, py, Color::bytes(236, 255, 236));
        // An arrow on the floor-level wall pointing left, to the way out.
        c_.fill(Shape::polygon({{100, floor + 95}, {118, floor + 108}, {118, floor + 82}}),
                Color::bytes(40, 200, 90, 200));
        c_.fill(Shape::box(116, floor + 91, 146, floor + 99), Color::bytes(40, 200, 90, 200));
    }

    // Runs after furniture and doors, so the pool of light also falls on whatever stands below the
    // lamp.
    void lamps() {
        for (const Stub& s : layout_.stubs()) {
            float cx = (s.x0 + s.x1) / 2, floor = layout_.floorBelow(s.y);
            float ceiling = layout_.ceilingAbove(floor, cx);
            // A warm pool of light on the wall below.
            c_.fill(
                Shape::ellipse(cx, s.y - 40, 130, 110),
                [&](float x, float y) {
                    // The distance is measured in radii: 0 at the centre, 1 on the rim. Opacity
                    // falls evenly from 0.22 to 0.11 halfway out and to nothing at the rim, so the
                    // pool has no visible border.
                    float d = std::hypot((x - cx) / 130.0f, (y - (s.y - 40)) / 110.0f);
                    return Color::bytes(255, 190, 90).withAlpha(std::clamp(1.0f - d, 0.0f, 1.0f) * 0.22f);
                },
                4.0f);
            c_.fill(Shape::capsule(cx, ceiling, cx, s.y + 14, 1.0f), Color::bytes(20, 16, 16));
            // The shade's bottom edge is the stub the hero bumps his head on.
            Shape shade = Shape::polygon({{cx - 14, s.y}, {cx + 14, s.y}, {cx + 6, s.y + 14}, {cx - 6, s.y + 14}});
            // The same shape one unit larger, painted first, leaves a thin dark outline around the
            // shade.
            c_.fill(shade.grown(1.0f), kInk);
            c_.fill(shade, [&](float x, float) {
                float k = 1.0f - std::fabs(x - cx) / 14.0f;
                return Color::mix(Color::bytes(60, 40, 30), Color::bytes(140, 96, 50), k);
            });
            c_.fill(Shape::ellipse(cx, s.y - 1, 8, 3), Color::bytes(255, 236, 160));
            c_.fill(Shape::ellipse(cx, s.y - 2, 22, 9), Color::bytes(255, 210, 120).withAlpha(0.35f), 6.0f);
        }
    }

    void slabs() {
        const Noise n(721);
        for (const Slab& s : layout_.slabs()) {
            float x0 = s.x0, x1 = s.x1;
            c_.paintRect(x0, s.bottom, x1, s.top, [&](float x, float y) {
                float fromTop = s.top - y, fromBottom = y - s.bottom;
                float light = 1.0f;
                // Rows are sampled at their centres, so with a whole-numbered top the depths are
                // 0.5, 1.5, 2.5 and so on: three bright rows, then one darker row that sets off
                // the edge.
                if (fromTop < 3)
                    light = 1.22f;  // the walking surface
                else if (fromTop < 4)
                    light = 0.9f;
                // Comes last so that the underside wins where a slab is thin enough for both bands
                // to meet. A slab resting on 0 has no visible underside.
                if (fromBottom < 2 && s.bottom > 0) light = 0.8f;
                Color col = Concrete(n, x, y, light);
                if (s.thin) col = Color::mix(col, Color::bytes(150, 150, 156), 0.5f);  // steel landing
                return col;
            });
            // The shadow fades downwards from half black at the slab to nothing 6 below. At the
            // bottom of the world there is no wall to darken.
            if (s.bottom > 0) {
                // Soot streaks under the slab edge and a shadow line on the wall below.
                c_.paintRect(x0, s.bottom - 6, x1, s.bottom,
                             [&](float, float y) { return Color(0, 0, 0, 0.5f * (y - (s.bottom - 6)) / 6.0f); });
            }
        }
    }

    void stairs() {
        const Noise n(731);
        for (const Staircase& st : layout_.staircases()) {
            // Treads must be listed from the top down and there must be at least one, since t[0]
            // and t.back() serve as the upper and lower ends. front is the side the stairs descend
            // towards, back the other, which lets one path serve both directions.
            const auto& t = st.treads;
            auto front = [&](const Tread& k) { return st.descendsLeft ? k.x0 : k.x1; };
            auto back = [&](const Tread& k) { return st.descendsLeft ? k.x1 : k.x0; };
            // Shadow of the stair on the shaft wall.
            std::vector<Point> profile;
            profile.push_back({back(t[0]), t[0].y});
            // Walks down the steps, across each tread and then straight down to the next. Going
            // left, treads 100..130 at y 50 and 70..100 at y 40 give (130,50), (100,50), (100,40),
            // (70,40).
            for (size_t i = 0; i < t.size(); ++i) {
                profile.push_back({front(t[i]), t[i].y});
                if (i + 1 < t.size()) profile.push_back({front(t[i]), t[i + 1].y});
            }
            const Tread& low = t.back();
            // These two points close the outline along a sloping underside, 22 below the lowest
            // tread and 36 below the highest.
            profile.push_back({front(low), low.y - 22});
            profile.push_back({back(t[0]), t[0].y - 36});
            Shape body = Shape::polygon(profile);
            c_.fill(body.grown(6), Color(0, 0, 0, 0.35f), 8.0f);
            c_.fill(body, [&](float x, float y) {
                // Lit tread tops, slightly darker risers.
                float light = 0.96f;
                // The half unit added at both ends closes the seam between neighbouring treads,
                // where a pixel could otherwise miss the highlight.
                for (const Tread& k : t)
                    if (x >= k.x0 - 0.5f && x <= k.x1 + 0.5f && y <= k.y && y > k.y - 3) light = 1.22f;
                return Concrete(n, x, y, light);
            });
            // The steel stringer along the underside.
            Point a{front(low), low.y - 22}, b{back(t[0]), t[0].y - 36};
            c_.fill(Shape::capsule(a.x, a.y + 3, b.x, b.y + 3, 3.5f), Color::bytes(128, 128, 134));
            // A handrail above the treads, with a post every few steps.
            float railH = 52;
            Point ra{back(t[0]), t[0].y + railH}, rb{front(low), low.y + railH};
            for (size_t i = 0; i < t.size(); i += 3) {
                // Moved 3 inwards from the tread's back edge, so the post stands on its own tread.
                float px = back(t[i]) + (st.descendsLeft ? -3.0f : 3.0f);
                c_.fill(Shape::capsule(px, t[i].y, px, t[i].y + railH, 1.3f), Color::bytes(124, 124, 130));
            }
            c_.fill(Shape::capsule(ra.x, ra.y, rb.x, rb.y, 2.0f), Color::bytes(150, 150, 156));
        }
    }

    void railings() {
        for (const VerticalLine& b : layout_.barriers()) {
            float floor = layout_.floorBelow(b.y0);
            // The floor end the railing guards lies on the side away from the gap.
            bool guardsLeft = false;
            // A full slab at this height whose right end is within 40 of the barrier means the
            // floor lies to the left. With b.x = 500 and a slab ending at 520, the second post
            // goes to 472; with no such slab it goes to 522.
            for (const Slab& s : layout_.slabs())
                if (!s.thin && s.top == floor && std::fabs(s.x1 - b.x) < 40) guardsLeft = true;
            float edge = guardsLeft ? b.x - 28 : b.x + 22;
            // Sorted because edge may lie on either side of the barrier, and the boxes below take
            // their left side first.
            float xa = std::min(edge, b.x), xb = std::max(edge, b.x);
            const Color steel = Color::bytes(150, 150, 156);
            c_.fill(Shape::box(b.x - 2, b.y0 - 4, b.x + 2, b.y1 + 1), steel);
            c_.fill(Shape::box(edge - 1.5f, floor, edge + 1.5f, b.y1), steel);
            c_.fill(Shape::capsule(xa, b.y1, xb + 0.5f, b.y1, 2.2f), Color::bytes(170, 170, 176));
            c_.fill(Shape::box(xa, (floor + b.y1) / 2 - 1, xb, (floor + b.y1) / 2 + 1), Color::bytes(124, 124, 130));
            c_.fill(Shape::box(xa, floor - 4, xb, floor, 0), Color::bytes(136, 136, 142));
        }
    }

    // A wall line has no thickness, so it is given one here: 10 inwards at the world's sides, and
    // 18 to the left of an inner line, whose right face then stays on the line itself.
    void structureWalls() {
        const Noise n(741);
        for (const VerticalLine& w : layout_.walls()) {
            float x0 = w.x, x1 = w.x;
            if (w.x <= 0)
                x1 = 10;
            else if (w.x >= kWorld)
                x0 = kWorld - 10;
            else
                x0 = w.x - 18;
            // Doubling x squeezes the concrete pattern to x / 12 against y / 10, so walls look
            // even instead of streaked sideways like slabs.
            c_.paintRect(x0, w.y0, x1, w.y1, [&](float x, float y) { return Concrete(n, x * 2, y, 0.92f); });
        }
        // The roof over the top storey.
        c_.paintRect(0, 2022, kWorld, kWorld,
                     [&](float x, float y) { return Concrete(n, x, y, y < 2024 ? 0.8f : 0.95f); });
    }

private:
    // Both are references, so the layout and the canvas must outlive the painter. paintRows keeps
    // it as a local for that span.
    const LevelLayout& layout_;
    Canvas& c_;
};
}  // namespace

// The calls run from the back of the scene to the front, and moving one changes what covers what.
// shafts also depends on the pixels painted before it. boldFont supplies the storey numbers as
// well as the exit sign.
Canvas BuildingPainter::paintRows(const LevelLayout& layout, const std::string& boldFont, int firstRow, int rowCount) {
    // Every paint reads only its own pixel, so a band painted alone matches the whole.
    Canvas c(kSize, kSize, firstRow, rowCount);
    Painter p(layout, c);
    p.walls();
    p.windows();
    p.shafts(boldFont);
    p.furniture();
    p.doors();
    p.exitDoor(boldFont);
    p.lamps();
    p.slabs();
    p.stairs();
    p.railings();
    p.structureWalls();
    return c;
}

// The full picture is just the band that holds every row, so both entry points share one path and
// cannot drift apart.
Canvas BuildingPainter::paint(const LevelLayout& layout, const std::string& boldFont) {
    return paintRows(layout, boldFont, 0, kSize);
}
