// The sprites: clear surroundings, an opaque subject, the hero standing on his body's
// bottom edge, the explosion thinning out and the flame loop closing on itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/tools/asset_picture.h"

namespace {
using assettest::Channel;
using assettest::ImagePtr;
using assettest::Load;
using assettest::Numbered;

int Alpha(const Image& img, int x, int row) { return Channel(img, x, row, 3); }

struct SpriteSet {
    const char* folder;
    int first, last;  // numbered files first..last, or a single file when last < 0
    double minOpaqueShare;  // share of the picture that must be fully opaque
};

const SpriteSet kSprites[] = {
    {"pic/hero/stay/", 0, 3, 0.04},
    {"pic/hero/run/", 0, 14, 0.04},
    {"pic/hero/jump/", 0, 11, 0.04},
    {"pic/hero/couch/", 0, 16, 0.03},
    {"pic/box/", 0, 1, 0.30},
    {"pic/expdoor/", 0, 8, 0.05},
    {"pic/expdoor/", 9, 17, 0.0},
    {"pic/flame/", 0, 15, 0.08},
    {"pic/wall/00.tga", 0, -1, 0.30},
    {"pic/wall/01.tga", 0, -1, 0.10},
    {"pic/GUI/health.tga", 0, -1, 0.30},
};

std::vector<std::string> Paths(const SpriteSet& s) {
    if (s.last < 0) return {s.folder};
    std::vector<std::string> paths;
    for (int i = s.first; i <= s.last; ++i) paths.push_back(Numbered(s.folder, i, "tga"));
    return paths;
}

TEST(Sprites, SurroundingsAreClearAndTheSubjectIsOpaque) {
    for (const SpriteSet& set : kSprites) {
        for (const std::string& path : Paths(set)) {
            SCOPED_TRACE(path);
            ImagePtr img = Load(path);
            ASSERT_NE(img, nullptr);
            ASSERT_EQ(img->components, 4);
            int w = img->width, h = img->height, opaque = 0, borderInk = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int a = Alpha(*img, x, y);
                    if (a == 255) ++opaque;
                    bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                    if (border && a > 8) ++borderInk;
                }
            }
            EXPECT_EQ(borderInk, 0) << "ink touches the picture's edge";
            EXPECT_GE(opaque, set.minOpaqueShare * w * h);
        }
    }
}

// The hero's body (60 x 135) sits at quad (17..77, 27..162) of the 95 x 190 quad, drawn
// from a 128 x 256 texture whose stored rows run bottom first.
TEST(Sprites, HeroFeetStandOnTheBodysBottomEdge) {
    const double bottomEdge = 27.0 * 256 / 190;  // texture row of the body's bottom
    const double left = 17.0 * 128 / 95, right = 77.0 * 128 / 95;
    struct Frames {
        const char* folder;
        int first, last;
    };
    const Frames kGrounded[] = {{"pic/hero/stay/", 0, 3}, {"pic/hero/run/", 0, 14}, {"pic/hero/couch/", 0, 16}};
    for (const Frames& f : kGrounded) {
        for (int i = f.first; i <= f.last; ++i) {
            std::string path = Numbered(f.folder, i, "tga");
            SCOPED_TRACE(path);
            ImagePtr img = Load(path);
            ASSERT_NE(img, nullptr);
            int lowest = -1;
            for (int y = 0; y < img->height && lowest < 0; ++y)
                for (int x = 0; x < img->width; ++x)
                    if (Alpha(*img, x, y) >= 128) lowest = y;
            ASSERT_GE(lowest, 0);
            EXPECT_NEAR(lowest + 0.5, bottomEdge, 1.0);
            for (int x = 0; x < img->width; ++x) {
                if (Alpha(*img, x, lowest) < 128) continue;
                EXPECT_GE(x, left - 2) << "foot outside the body";
                EXPECT_LE(x, right + 2) << "foot outside the body";
            }
        }
    }
    // Jumping pictures are in the air: rising ones clear the ground once he tucks.
    ImagePtr tucked = Load("pic/hero/jump/07.tga");
    ASSERT_NE(tucked, nullptr);
    for (int y = 0; y <= static_cast<int>(bottomEdge) + 8; ++y)
        for (int x = 0; x < tucked->width; ++x) EXPECT_LT(Alpha(*tucked, x, y), 128);
}

// Crouched he is about 80 high, standing about 135: the top of the ink tells.
TEST(Sprites, HeroHeightStandingAndCrouched) {
    auto topUnits = [](const std::string& path) {
        ImagePtr img = Load(path);
        int top = -1;
        for (int y = 0; img && y < img->height; ++y)
            for (int x = 0; x < img->width; ++x)
                if (Alpha(*img, x, y) >= 128) top = y;
        return (top + 1) * 190.0 / 256 - 27;  // units above the body's bottom
    };
    EXPECT_NEAR(topUnits("pic/hero/stay/00.tga"), 135, 6);
    EXPECT_NEAR(topUnits("pic/hero/couch/00.tga"), 80, 8);
    EXPECT_NEAR(topUnits("pic/hero/couch/08.tga"), 80, 8);
}

double TotalAlpha(const std::string& path) {
    ImagePtr img = Load(path);
    double sum = 0;
    for (int y = 0; img && y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) sum += Alpha(*img, x, y);
    return sum;
}

TEST(Sprites, ExplosionThinsOutToNothing) {
    double previous = TotalAlpha("pic/expdoor/13.tga");
    for (int i = 14; i <= 17; ++i) {
        double now = TotalAlpha(Numbered("pic/expdoor/", i, "tga"));
        EXPECT_LT(now, previous) << i;
        previous = now;
    }
    EXPECT_LT(previous, 0.08 * TotalAlpha("pic/expdoor/06.tga"));
}

// Mean colour-times-alpha difference between two pictures.
double Difference(const std::string& a, const std::string& b) {
    ImagePtr p = Load(a), q = Load(b);
    if (!p || !q) return 1e9;
    double sum = 0;
    size_t n = static_cast<size_t>(p->width) * p->height;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) sum += std::abs(p->pixels[i * 4 + c] - q->pixels[i * 4 + c]);
    return sum / n;
}

TEST(Sprites, FlameLoopClosesWithoutAJump) {
    double largestStep = 0, smallestStep = 1e9;
    for (int i = 0; i < 15; ++i) {
        double d = Difference(Numbered("pic/flame/", i, "tga"), Numbered("pic/flame/", i + 1, "tga"));
        largestStep = std::max(largestStep, d);
        smallestStep = std::min(smallestStep, d);
    }
    EXPECT_GT(smallestStep, 0.5) << "consecutive pictures must differ: the flame moves";
    EXPECT_LE(Difference("pic/flame/15.tga", "pic/flame/00.tga"), largestStep * 1.2);
}
}  // namespace
