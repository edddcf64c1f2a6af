// TrimScissor: the box it gives holds every pixel whose bilinear footprint reaches a texel of
// non-zero alpha, found here pixel by pixel, and stays within a few pixels of the tightest such box.
#include "gfx/trim_scissor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "tests/support/case_name.h"

namespace {

// A w x h RGBA picture, transparent but for alpha 1 in texels x0..x1, rows y0..y1.
struct Picture {
    int32_t w, h, x0, y0, x1, y1;
};

AlphaBounds BoundsOf(const Picture& p, int components = 4) {
    std::vector<unsigned char> pixels(static_cast<size_t>(p.w) * p.h * components, 200);
    if (components == 4) {
        for (int32_t y = 0; y < p.h; ++y) {
            for (int32_t x = 0; x < p.w; ++x) {
                const bool shows = x >= p.x0 && x <= p.x1 && y >= p.y0 && y <= p.y1;
                pixels[(static_cast<size_t>(y) * p.w + x) * 4 + 3] = shows ? 1 : 0;
            }
        }
    }
    Image image{components, p.w, p.h, pixels.data()};
    return AlphaBounds(image);
}

// Whether the pixel centred at i + 0.5 reads, bilinearly, a texel in a..b.
bool Reaches(int32_t i, double origin, double size, int32_t texels, int32_t a, int32_t b) {
    const double u = (i + 0.5 - origin) / size * texels - 0.5;
    const int32_t first = static_cast<int32_t>(std::floor(u));
    return first + 1 >= a && first <= b;
}

// The pixels [first, end) of the quad's span that can show, found one by one.
void ShowingPixels(double origin, double size, int32_t texels, int32_t a, int32_t b, int32_t* first, int32_t* end) {
    *first = 1 << 30;
    *end = -(1 << 30);
    for (int32_t i = static_cast<int32_t>(std::floor(origin)) - 2; i < origin + size + 2; ++i) {
        if (i + 0.5 <= origin || i + 0.5 >= origin + size) continue;  // centre outside the quad
        if (!Reaches(i, origin, size, texels, a, b)) continue;
        *first = std::min(*first, i);
        *end = std::max(*end, i + 1);
    }
}

struct TrimCase {
    const char* name;
    Picture picture;
    WindowQuad quad;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class TrimScissorTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimScissorTest, BoxHoldsEveryPixelThatCanShowAndLittleMore) {
    const TrimCase& c = GetParam();
    ScissorBox box{};
    ASSERT_EQ(TrimScissor(BoundsOf(c.picture), c.quad, &box), TrimResult::kBox);
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    ShowingPixels(c.quad.left, c.quad.width, c.picture.w, c.picture.x0, c.picture.x1, &x0, &x1);
    ShowingPixels(c.quad.bottom, c.quad.height, c.picture.h, c.picture.y0, c.picture.y1, &y0, &y1);
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    EXPECT_LE(box.x, x0);
    EXPECT_GE(box.x + box.width, x1);
    EXPECT_LE(box.y, y0);
    EXPECT_GE(box.y + box.height, y1);
    // A pixel to spare on each side, one more for rounding at the quad's own edges.
    EXPECT_GE(box.x, x0 - 2);
    EXPECT_LE(box.x + box.width, x1 + 2);
    EXPECT_GE(box.y, y0 - 2);
    EXPECT_LE(box.y + box.height, y1 + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Quads, TrimScissorTest,
    ::testing::Values(
        // A flame's picture and quad: 256 x 256 texels on 220 x 190 pixels, half a pixel off the grid.
        TrimCase{"FlameFullGrown", {256, 256, 36, 1, 219, 244}, {130.5, 100.25, 220, 190}},
        // Minified well below a texel per pixel, and off the screen's left and bottom.
        TrimCase{"FlameSmallOffTheCorner", {256, 256, 37, 1, 218, 184}, {-40.7, -20.3, 220 * 0.37, 190 * 0.37}},
        // Magnified: each texel several pixels wide, so the margin texel is several pixels too.
        TrimCase{"Magnified", {16, 8, 5, 2, 9, 4}, {10.0, 20.0, 160, 80}},
        // Showing texels on the picture's edges: the box runs to the quad's edges and a pixel past.
        TrimCase{"ShowsToTheEdges", {64, 32, 0, 0, 63, 31}, {3.3, 7.7, 80, 40}},
        TrimCase{"OneTexel", {128, 128, 70, 12, 70, 12}, {300.1, 200.9, 80, 80}}),
    testsupport::CaseName());

TEST(TrimScissorTest, TellsWhenItCannotTrim) {
    ScissorBox box{};
    const WindowQuad quad{10, 10, 220, 190};
    // No picture measured, a transparent picture, a degenerate quad.
    EXPECT_EQ(TrimScissor(AlphaBounds(), quad, &box), TrimResult::kWhole);
    EXPECT_EQ(TrimScissor(BoundsOf({32, 32, 5, 5, 4, 4}), quad, &box), TrimResult::kNothing);
    EXPECT_EQ(TrimScissor(BoundsOf({32, 32, 5, 5, 9, 9}), WindowQuad{10, 10, 0, 190}, &box), TrimResult::kWhole);
    // Without an alpha channel every texel shows: the whole quad and a pixel around it.
    ASSERT_EQ(TrimScissor(BoundsOf({32, 16, 5, 5, 4, 4}, 3), quad, &box), TrimResult::kBox);
    EXPECT_LE(box.x, 10);
    EXPECT_GE(box.x + box.width, 230);
    EXPECT_LE(box.y, 10);
    EXPECT_GE(box.y + box.height, 200);
}

}  // namespace
