// A band of a picture holds exactly the whole picture's pixels in its rows, and nothing outside
// them: the generator paints the building band by band and cuts the tiles from the bands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tools/asset_generator.h"
#include "tools/building_painter.h"
#include "tools/canvas.h"
#include "tools/level_layout.h"
#include "tools/mask.h"
#include "tools/shape.h"

namespace {

bool SamePixel(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Rows from..to-1 of `band` against `whole`, bit for bit; every other row of the band transparent.
void ExpectBandOf(const Canvas& whole, const Canvas& band, int from, int to) {
    ASSERT_EQ(band.width(), whole.width());
    ASSERT_EQ(band.height(), whole.height());
    int mismatches = 0, leaks = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (y >= from && y < to) {
                mismatches += SamePixel(band.at(x, y), whole.at(x, y)) ? 0 : 1;
            } else {
                leaks += band.at(x, y).a != 0.0f ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "pixels of rows " << from << " to " << to - 1 << " differ from the whole";
    EXPECT_EQ(leaks, 0) << "pixels outside rows " << from << " to " << to - 1 << " were kept";
}

// Every kind of paint a canvas has, over the band edges: a large soft fill and rectangle, a small fill, a stamp across an edge, a read of its own pixel, the
// edge ramp.
void PaintSample(Canvas& c) {
    c.setView(2.0f, 2.0f, -5.0f, -3.0f);
    c.fill(Shape::circle(40, 30, 38), Color::bytes(200, 60, 30, 220), 3.0f);
    c.paintRect(-5, 10, 90, 60, [&](float x, float y) {
        const Color base = c.at(static_cast<int>(c.pixelX(x)), static_cast<int>(c.pixelY(y)));
        return Color::mix(Color(x / 90.0f, 0.4f, y / 60.0f, 0.6f), base, 0.3f);
    });
    c.fill(Shape::box(10, 20, 16, 25, 1.0f), Color::bytes(20, 240, 90), 1.0f);
    c.setView(1.0f, 1.0f);
    Mask mask(30, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x) mask.set(x, y, std::fmod(0.37f * static_cast<float>(x * y), 1.0f));
    c.stamp(mask, 60, 70, [](float x, float y) { return Color(x / 200.0f, y / 150.0f, 0.5f, 0.8f); });
    c.clearEdges(6.0f);
}

TEST(CanvasBand, KeepsTheWholePicturesRowsAndNothingElse) {
    Canvas whole(200, 150);
    PaintSample(whole);
    struct Band {
        int first, count, keptFrom, keptTo;
    };
    // Edges inside every paint, a band at each border, one clipped by the picture's top.
    const Band bands[] = {{0, 37, 0, 37}, {37, 41, 37, 78}, {78, 1, 78, 79}, {79, 71, 79, 150}, {120, 100, 120, 150}};
    for (const Band& b : bands) {
        SCOPED_TRACE("band from row " + std::to_string(b.first) + ", " + std::to_string(b.count) + " rows");
        Canvas band(200, 150, b.first, b.count);
        PaintSample(band);
        ExpectBandOf(whole, band, b.keptFrom, b.keptTo);
        // A crop over the band's edge reads the kept rows and transparency beyond them.
        const Canvas cut = band.crop(50, b.keptFrom - 5, 60, 10);
        for (int j = 0; j < 10; ++j) {
            const int y = b.keptFrom - 5 + j;
            const bool kept = y >= b.keptFrom && y < b.keptTo;
            EXPECT_TRUE(SamePixel(cut.at(20, j), kept ? whole.at(70, y) : Color(0, 0, 0, 0))) << "crop row " << j;
        }
    }
}

// The building's own paints, band by band as the generator does it, against the whole.
TEST(CanvasBand, BuildingBandsMatchTheWholeBuilding) {
    const std::string bold = AssetGenerator().boldFont();
    const LevelLayout layout;
    const Canvas whole = BuildingPainter::paint(layout, bold);
    constexpr int kRows = BuildingPainter::kSize / 4;
    for (int first = 0; first < BuildingPainter::kSize; first += kRows) {
        SCOPED_TRACE("band from row " + std::to_string(first));
        ExpectBandOf(whole, BuildingPainter::paintRows(layout, bold, first, kRows), first, first + kRows);
    }
}

}  // namespace
