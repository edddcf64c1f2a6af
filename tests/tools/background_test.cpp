// The background agrees with the level's collision lines: the picture shows structure
// (light, neutral concrete and steel) on every floor slab, tread and railing, and none in
// the open air above a floor. Doors stand at every door place, the exit at the bottom left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/door_places.h"
#include "game/level1_data.h"
#include "tests/tools/asset_picture.h"

namespace {
using assettest::Channel;

struct Rgb {
    int r, g, b;
    int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
    int chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// The 16 tiles put together: world (x, y), y up; tile row 0 at the bottom, each JPEG top row first.
class World : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int i = 0; i < 16; ++i)
            tiles_.push_back(assettest::Load(assettest::Numbered("pic/back/level1/", i, "jpg")));
    }
    static void TearDownTestSuite() { tiles_.clear(); }
    static Rgb at(int x, int y) {
        x = std::clamp(x, 0, 2047);
        y = std::clamp(y, 0, 2047);
        const Image* t = tiles_[static_cast<size_t>((y / 512) * 4 + x / 512)].get();
        if (!t) return {0, 0, 0};
        int tx = x % 512, row = 511 - y % 512;
        return {Channel(*t, tx, row, 0), Channel(*t, tx, row, 1), Channel(*t, tx, row, 2)};
    }
    static bool structure(int x, int y) {
        Rgb c = at(x, y);
        return c.luma() >= 100 && c.chroma() <= 64;
    }
    void SetUp() override {
        for (const auto& t : tiles_) ASSERT_NE(t, nullptr);
    }
    static std::vector<assettest::ImagePtr> tiles_;
};
std::vector<assettest::ImagePtr> World::tiles_;

struct Line {
    int x0, x1, y0, y1;  // y up
};

std::vector<Line> Lines(bool horizontal) {
    std::vector<Line> out;
    for (const TopDownSegment& s : kLevel1Segments) {
        Line l{std::min(s.x1, s.x2), std::max(s.x1, s.x2), 2048 - std::max(s.y1, s.y2), 2048 - std::min(s.y1, s.y2)};
        if ((l.y0 == l.y1) == horizontal) out.push_back(l);
    }
    return out;
}

bool Overlap(const Line& a, const Line& b) { return a.x0 < b.x1 && b.x0 < a.x1; }

// A long line is a slab's underside when another long line lies 15 to 30 above it.
bool IsUnderside(const Line& l, const std::vector<Line>& lines) {
    for (const Line& o : lines)
        if (o.x1 - o.x0 >= 100 && o.y0 - l.y0 >= 15 && o.y0 - l.y0 <= 30 && Overlap(l, o)) return true;
    return false;
}

TEST_F(World, SlabsShowAlongEveryFloorLineAndUnderside) {
    std::vector<Line> lines = Lines(true), walls = Lines(false);
    auto nearWall = [&](int x) {
        for (const Line& w : walls)
            if (std::abs(x - w.x0) < 32) return true;
        return false;
    };
    for (const Line& l : lines) {
        if (l.x1 - l.x0 < 100) continue;
        bool underside = IsUnderside(l, lines);
        SCOPED_TRACE(testing::Message() << (underside ? "underside" : "floor") << " y " << l.y0 << " x " << l.x0 << ".."
                                        << l.x1);
        for (int x = l.x0 + 6; x <= l.x1 - 6; x += 23) {
            int inside = underside ? l.y0 + 2 : l.y0 - 2;
            EXPECT_TRUE(structure(x, inside)) << "no slab at x " << x;
            if (!underside && !nearWall(x)) {
                EXPECT_FALSE(structure(x, l.y0 + 5)) << "slab drawn above the floor line at x " << x;
            }
        }
    }
}

TEST_F(World, TreadsAndRailingsShowWhereTheHeroCollides) {
    for (const Line& l : Lines(true)) {
        int len = l.x1 - l.x0;
        if (len < 12 || len >= 100) continue;
        int mid = (l.x0 + l.x1) / 2;
        SCOPED_TRACE(testing::Message() << "tread at " << mid << ", " << l.y0);
        EXPECT_TRUE(structure(mid, l.y0 - 2));
        EXPECT_FALSE(structure(mid, l.y0 + 4));
    }
    for (const Line& l : Lines(false)) {
        if (l.y1 - l.y0 >= 100) continue;  // walls
        SCOPED_TRACE(testing::Message() << "barrier at x " << l.x0);
        for (int y = l.y0 + 2; y <= l.y1 - 1; y += 6) EXPECT_TRUE(structure(l.x0, y)) << y;
    }
}

TEST_F(World, OpenAirAboveAFloorShowsNoStructure) {
    std::vector<Line> horizontal = Lines(true), vertical = Lines(false);
    // Keep clear of everything that is not a floor: walls, barriers, stubs, and the stairs
    // with their handrails.
    std::vector<Line> obstacles = vertical;
    for (const Line& l : horizontal)
        if (l.x1 - l.x0 < 100) obstacles.push_back({l.x0 - 30, l.x1 + 30, l.y0 - 45, l.y0 + 70});
    auto nearObstacle = [&](int x, int y) {
        for (const Line& o : obstacles)
            if (x >= o.x0 - 30 && x <= o.x1 + 30 && y >= o.y0 - 30 && y <= o.y1 + 30) return true;
        return false;
    };
    int checked = 0;
    for (const Line& l : horizontal) {
        if (l.x1 - l.x0 < 100 || IsUnderside(l, horizontal) || l.y0 > 2000) continue;
        for (int x = l.x0 + 8; x <= l.x1 - 8; x += 17) {
            for (int up : {30, 55, 80, 110, 140}) {
                int y = l.y0 + up;
                if (nearObstacle(x, y)) continue;
                ++checked;
                EXPECT_FALSE(structure(x, y)) << "structure in open air at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(checked, 2000) << "the air test must cover the rooms";
}

// The game's door body, which the painted door must cover exactly.
constexpr int kDoorWidth = 75, kDoorHeight = 135;

bool Wood(const Rgb& c) { return c.r - c.b > 40; }

TEST_F(World, DoorsAtEveryDoorPlaceAndTheExitAtTheBottomLeft) {
    for (int r = 0; r < kDoorRows; ++r) {
        for (int c = 0; c < kDoorColumns; ++c) {
            if (!DoorPlaceUsed(r, c)) continue;
            const int x = DoorPlaceX(r, c), y = DoorPlaceY(r);
            SCOPED_TRACE(testing::Message() << "door " << x << ", " << y);
            // Wood inside the door area, and its edges within the opening left by an explosion.
            for (int dy : {30, 67, 110}) {
                Rgb w = at(x + 37, y + dy);
                EXPECT_GT(w.r, w.g);
                EXPECT_GT(w.g, w.b);
                EXPECT_GT(w.r - w.b, 40);
            }
            Rgb outsideLeft = at(x - 8, y + 67), outsideRight = at(x + 86, y + 67);
            EXPECT_LT(outsideLeft.r - outsideLeft.b, 60);
            EXPECT_LT(outsideRight.r - outsideRight.b, 60);
        }
    }
    // The green sign over the exit, left of x 100 on the ground floor.
    int green = 0;
    for (int y = 160; y < 240; y += 3)
        for (int x = 4; x < 100; x += 3) {
            Rgb c = at(x, y);
            if (c.g > c.r + 60 && c.g > c.b + 50) ++green;
        }
    EXPECT_GT(green, 60);
}

// The painted door covers the game's door body to the unit: wood on its first and last column
// and row, none one unit outside. An exploding door is drawn over exactly that place, so a
// painted door off by a few units shows beside the explosion.
TEST_F(World, PaintedDoorEdgesMeetTheDoorPlaces) {
    for (int r = 0; r < kDoorRows; ++r) {
        for (int c = 0; c < kDoorColumns; ++c) {
            if (!DoorPlaceUsed(r, c)) continue;
            const int x = DoorPlaceX(r, c), y = DoorPlaceY(r);
            SCOPED_TRACE(testing::Message() << "door " << x << ", " << y);
            for (int dy : {20, 67, 120}) {
                EXPECT_FALSE(Wood(at(x - 1, y + dy))) << "left of the door, y + " << dy;
                EXPECT_TRUE(Wood(at(x, y + dy))) << "left edge, y + " << dy;
                EXPECT_TRUE(Wood(at(x + kDoorWidth - 1, y + dy))) << "right edge, y + " << dy;
                EXPECT_FALSE(Wood(at(x + kDoorWidth, y + dy))) << "right of the door, y + " << dy;
            }
            for (int dx : {20, 37, 55}) {
                EXPECT_FALSE(Wood(at(x + dx, y - 1))) << "below the door, x + " << dx;
                EXPECT_TRUE(Wood(at(x + dx, y))) << "bottom edge, x + " << dx;
                EXPECT_TRUE(Wood(at(x + dx, y + kDoorHeight - 1))) << "top edge, x + " << dx;
                EXPECT_FALSE(Wood(at(x + dx, y + kDoorHeight))) << "above the door, x + " << dx;
            }
        }
    }
}

TEST_F(World, LampsGlowUnderEveryCeilingStub) {
    for (const Line& l : Lines(true)) {
        if (l.x1 - l.x0 >= 12) continue;
        int mid = (l.x0 + l.x1) / 2;
        SCOPED_TRACE(testing::Message() << "stub at " << mid << ", " << l.y0);
        Rgb bulb = at(mid, l.y0 - 1);
        EXPECT_GT(bulb.luma(), 150);
        EXPECT_GT(bulb.r, bulb.b + 30);
        Rgb shade = at(mid, l.y0 + 6);
        EXPECT_LT(shade.luma(), bulb.luma());
    }
}
}  // namespace
