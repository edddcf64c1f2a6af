// Where each builder's quad lands on screen, which way its picture faces, and that it survives
// back-face culling only because it is wound counter-clockwise.
#include "gfx/quad_lists.h"

#include <gtest/gtest.h>

#include <functional>

#include "gl_test.h"

namespace {

using gltest::Rgb;
const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// 2 x 2 texels: row 0 (uploaded first, t = 0) red, green; row 1 (t = 1) blue, white.
unsigned int QuadrantTexture() {
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return gltest::MakeTexture(2, 2, rgba);
}

struct QuadCase {
    const char* name;
    std::function<unsigned int()> build;  // returns the list to call
    int lists;  // how many names the builder took, for clean-up
    int offset;  // which of them to call
    float tx, ty;  // translation before the call
    int x1, y1, x2, y2;  // expected screen rectangle
    Rgb lowerLeft, lowerRight, upperLeft, upperRight;
};

void Draw(const QuadCase& c, unsigned int first, GLenum frontFace) {
    gltest::ResetState();
    glFrontFace(frontFace);
    glTranslatef(c.tx, c.ty, 0);
    glCallList(first + c.offset);
    glFrontFace(GL_CCW);
}

TEST(QuadLists, PlacementOrientationAndWinding) {
    const unsigned int texture = QuadrantTexture();
    const QuadCase cases[] = {
        {"pair, normal: t = 0 at the bottom", [] { return BuildQuadPair(0, 0, 95, 190); }, 2, 0, 100, 100, 100, 100,
         195, 290, kRed, kGreen, kBlue, kWhite},
        {"pair, mirrored: left and right swapped", [] { return BuildQuadPair(0, 0, 95, 190); }, 2, 1, 100, 100, 100,
         100, 195, 290, kGreen, kRed, kWhite, kBlue},
        {"pair off the origin", [] { return BuildQuadPair(10, 20, 50, 80); }, 2, 0, 0, 0, 10, 20, 50, 80, kRed, kGreen,
         kBlue, kWhite},
        {"pair off the origin, mirrored", [] { return BuildQuadPair(10, 20, 50, 80); }, 2, 1, 0, 0, 10, 20, 50, 80,
         kGreen, kRed, kWhite, kBlue},
        {"single quad: first row at the top", [] { return BuildSingleQuad(0, 0, 256, 64); }, 1, 0, 412, 473, 412, 473,
         668, 537, kBlue, kWhite, kRed, kGreen},
        {"single quad 600 x 600 from the origin", [] { return BuildSingleQuad(0, 0, 600, 600); }, 1, 0, 0, 0, 0, 0, 600,
         600, kBlue, kWhite, kRed, kGreen},
        {"tile row 0, column 1", [] { return BuildTileLists(4, 4); }, 16, 1, -400, 50, 112, 50, 624, 562, kBlue, kWhite,
         kRed, kGreen},
        {"tile row 1, column 0", [] { return BuildTileLists(4, 4); }, 16, 4, 100, -500, 100, 12, 612, 524, kBlue,
         kWhite, kRed, kGreen},
        {"tile row 3, column 3", [] { return BuildTileLists(4, 4); }, 16, 15, -1400, -1500, 136, 36, 648, 548, kBlue,
         kWhite, kRed, kGreen},
        {"tile row 1, column 2 of a 3 x 2 grid", [] { return BuildTileLists(3, 2); }, 6, 5, -900, -450, 124, 62, 636,
         574, kBlue, kWhite, kRed, kGreen},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned int first = c.build();
        ASSERT_NE(first, 0u);
        for (int k = 0; k < c.lists; ++k) EXPECT_TRUE(glIsList(first + k)) << "list " << k;

        glBindTexture(GL_TEXTURE_2D, texture);
        Draw(c, first, GL_CCW);
        const int qx = (c.x2 - c.x1) / 4, qy = (c.y2 - c.y1) / 4;
        EXPECT_EQ(gltest::ReadPixel(c.x1 + qx, c.y1 + qy), c.lowerLeft);
        EXPECT_EQ(gltest::ReadPixel(c.x2 - qx, c.y1 + qy), c.lowerRight);
        EXPECT_EQ(gltest::ReadPixel(c.x1 + qx, c.y2 - qy), c.upperLeft);
        EXPECT_EQ(gltest::ReadPixel(c.x2 - qx, c.y2 - qy), c.upperRight);
        // Exact edges: the corner pixels are covered, their outer neighbours are not.
        EXPECT_EQ(gltest::ReadPixel(c.x1, c.y1), c.lowerLeft);
        EXPECT_EQ(gltest::ReadPixel(c.x2 - 1, c.y2 - 1), c.upperRight);
        if (c.x1 > 0) {
            EXPECT_EQ(gltest::ReadPixel(c.x1 - 1, c.y1 + qy), kBlack);
        }
        if (c.y1 > 0) {
            EXPECT_EQ(gltest::ReadPixel(c.x1 + qx, c.y1 - 1), kBlack);
        }
        if (c.x2 < 800) {
            EXPECT_EQ(gltest::ReadPixel(c.x2, c.y2 - qy), kBlack);
        }
        if (c.y2 < 600) {
            EXPECT_EQ(gltest::ReadPixel(c.x2 - qx, c.y2), kBlack);
        }

        // Taken as clockwise-front, the same quad is a back face and is culled entirely.
        Draw(c, first, GL_CW);
        EXPECT_EQ(gltest::ReadPixel(c.x1 + qx, c.y1 + qy), kBlack);
        EXPECT_EQ(gltest::ReadPixel(c.x2 - qx, c.y2 - qy), kBlack);
        EXPECT_EQ(gltest::ReadPixel((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2), kBlack);

        glDeleteLists(first, c.lists);
    }
    glDeleteTextures(1, &texture);
    gltest::ResetState();
}

TEST(QuadLists, ListsBindNoTextureAndSetNoColour) {
    const unsigned int first = BuildQuadPair(0, 0, 40, 40);
    const unsigned int texture = QuadrantTexture();
    gltest::ResetState();
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(0.5f, 1, 1, 1);  // the default environment multiplies the texture by the colour
    glCallList(first);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned int>(bound), texture);
    const Rgb lowerRight = gltest::ReadPixel(30, 10);
    EXPECT_NEAR(lowerRight[0], 0, 1);
    EXPECT_NEAR(lowerRight[1], 255, 1);
    const Rgb upperRight = gltest::ReadPixel(30, 30);  // white texel under half red
    EXPECT_NEAR(upperRight[0], 128, 2);
    EXPECT_NEAR(upperRight[1], 255, 1);
    glDeleteLists(first, 2);
    glDeleteTextures(1, &texture);
    gltest::ResetState();
}

}  // namespace
