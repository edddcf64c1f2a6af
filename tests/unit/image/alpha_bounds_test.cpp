// AlphaBounds: the box of texels with non-zero alpha, checked against a texel-by-texel search on
// pictures whose showing texels sit in the middle, on the edges, in one texel or nowhere.
#include "gfx/alpha_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/image.h"
#include "tests/support/case_name.h"

namespace {

struct Texel {
    int32_t x, y;
};

struct BoundsCase {
    const char* name;
    int32_t width, height, components;
    std::vector<Texel> showing;  // texels given alpha 1; every other alpha is 0
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class AlphaBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(AlphaBoundsTest, BoxIsTheSmallestHoldingEveryShowingTexel) {
    const BoundsCase& c = GetParam();
    // Colour bytes are never zero, so only the alpha channel can tell the showing texels.
    std::vector<unsigned char> pixels(static_cast<size_t>(c.width) * c.height * c.components, 90);
    for (size_t i = static_cast<size_t>(c.components) - 1; i < pixels.size(); i += c.components) pixels[i] = 0;
    for (const Texel& t : c.showing)
        pixels[(static_cast<size_t>(t.y) * c.width + t.x) * c.components + c.components - 1] = 1;
    const Image image{c.components, c.width, c.height, pixels.data()};
    const AlphaBounds bounds(image);

    ASSERT_TRUE(bounds.known());
    EXPECT_EQ(bounds.width(), c.width);
    EXPECT_EQ(bounds.height(), c.height);
    ASSERT_EQ(bounds.shows(), !c.showing.empty());
    if (c.showing.empty()) return;
    int32_t left = c.width, right = -1, first = c.height, last = -1;
    for (const Texel& t : c.showing) {
        left = std::min(left, t.x);
        right = std::max(right, t.x);
        first = std::min(first, t.y);
        last = std::max(last, t.y);
    }
    EXPECT_EQ(bounds.left(), left);
    EXPECT_EQ(bounds.right(), right);
    EXPECT_EQ(bounds.firstRow(), first);
    EXPECT_EQ(bounds.lastRow(), last);
}

INSTANTIATE_TEST_SUITE_P(Pictures, AlphaBoundsTest,
                         ::testing::Values(
                             // Rows of different widths: the box takes the leftmost start and the rightmost end.
                             BoundsCase{"Sprite", 16, 12, 4, {{5, 2}, {9, 2}, {3, 6}, {4, 6}, {7, 9}, {12, 9}}},
                             BoundsCase{"Corners", 9, 7, 4, {{0, 0}, {8, 6}}},
                             BoundsCase{"LastColumnOnly", 9, 7, 4, {{8, 3}}},
                             BoundsCase{"OneTexelWide", 1, 5, 4, {{0, 1}, {0, 3}}},
                             BoundsCase{"LuminanceAlpha", 6, 4, 2, {{1, 1}, {4, 2}}},
                             BoundsCase{"Transparent", 8, 8, 4, {}}),
                         testsupport::CaseName());

TEST(AlphaBoundsTest, WithoutAlphaEveryTexelShowsAndWithoutPixelsNothingIsKnown) {
    std::vector<unsigned char> rgb(5 * 3 * 3, 0);
    const AlphaBounds opaque(Image{3, 5, 3, rgb.data()});
    ASSERT_TRUE(opaque.shows());
    EXPECT_EQ(opaque.left(), 0);
    EXPECT_EQ(opaque.right(), 4);
    EXPECT_EQ(opaque.firstRow(), 0);
    EXPECT_EQ(opaque.lastRow(), 2);
    EXPECT_FALSE(AlphaBounds(Image{4, 0, 3, rgb.data()}).known());
    EXPECT_FALSE(AlphaBounds().known());
}

}  // namespace
