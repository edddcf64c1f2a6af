// The tiles' fast way to the screen (BGRA texture, two-triangle list, the replace program) must
// give the bytes of the way they were drawn before: RGBA texture, GL_QUADS, fixed-function
// GL_REPLACE, nearest filtering.
#include "gfx/replace_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/image.h"
#include "gfx/quad_lists.h"
#include "gfx/texture.h"
#include "gl_test.h"

namespace {

using Bytes = std::vector<unsigned char>;
// Serves both as texels per side and as the quad's side in pixels, so one texel covers exactly one
// pixel.
constexpr int kSide = 512;

// Every texel unlike its neighbours, so a sample one texel off shows.
Bytes TileRgb() {
    Bytes rgb(static_cast<size_t>(kSide) * kSide * 3);
    unsigned value = 12345;
    for (unsigned char& channel : rgb) {
        // Unsigned overflow wraps, so every run gets the same sequence. The byte is taken from bit
        // 16 up because the low bits of such a generator repeat after few steps.
        value = value * 1103515245u + 12345u;
        channel = static_cast<unsigned char>(value >> 16);
    }
    return rgb;
}

Bytes Frame() {
    Bytes rgba(800 * 600 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Makes the same picture in either channel order: the texel (10, 20, 30) is stored as 10, 20, 30,
// 255, or as 30, 20, 10, 255 with bgra set. The flag must agree with the order, or red and blue
// swap on screen.
unsigned int Upload(const Bytes& rgb, bool bgra) {
    Bytes texels;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        texels.insert(texels.end(), {bgra ? rgb[i + 2] : rgb[i], rgb[i + 1], bgra ? rgb[i] : rgb[i + 2], 255});
    }
    Image* image = new Image{4, kSide, kSide, new unsigned char[texels.size()]};
    std::copy(texels.begin(), texels.end(), image->pixels);
    image->bgra = bgra;
    unsigned int texture = 0;
    EXPECT_TRUE(UploadTexture(&texture, image));
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

// A null program selects fixed-function drawing, where GL_REPLACE applies; an enabled fragment
// program bypasses that setting. List 0 is never a valid list, so passing it yields just the
// cleared background.
Bytes DrawTile(unsigned int texture, unsigned int list, const ReplaceProgram* program, float x, float y) {
    gltest::ResetState();
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTranslatef(x, y, 0);
    if (program) program->use();
    glCallList(list);
    if (program) ReplaceProgram::stop();
    glFlush();
    return Frame();
}

TEST(ReplaceProgram, TilesDrawTheBytesOfFixedFunctionQuads) {
    const ReplaceProgram* program = ReplaceProgram::shared();
    ASSERT_NE(program, nullptr) << "llvmpipe has ARB_fragment_program";
    const Bytes rgb = TileRgb();
    const unsigned int rgba = Upload(rgb, false), bgra = Upload(rgb, true);
    const unsigned int quad = glGenLists(1);
    // Each corner is s, t, x, y. t = 1 lies at y = 0, which puts the first row at the top, as the
    // tile lists do.
    CompileQuad(quad, {{0, 1, 0, 0}, {1, 1, kSide, 0}, {1, 0, kSide, kSide}, {0, 0, 0, kSide}});
    const unsigned int tile = BuildTileLists(1, 1);
    const Bytes cleared = DrawTile(rgba, 0, nullptr, 0, 0);
    // On the screen whole, and over each edge: the renderer draws those in different ways.
    const float places[][2] = {{100, 50}, {-300, -200}, {500, 300}, {-400, 100}, {200, -400}};
    // At (500, 300) the tile would reach x = 1012 and y = 812, so only its lower-left 300 x 300
    // pixels are visible.
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << "tile at " << place[0] << ", " << place[1]);
        const Bytes before = DrawTile(rgba, quad, nullptr, place[0], place[1]);
        const Bytes now = DrawTile(bgra, tile, program, place[0], place[1]);
        // Counts pixels rather than bytes, and compares red, green and blue only; the frame's
        // alpha is left out.
        size_t differing = 0;
        for (size_t i = 0; i < before.size(); i += 4) {
            differing += std::equal(before.begin() + i, before.begin() + i + 3, now.begin() + i) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0u);
        // Two empty frames would also agree, so the new way must differ from the background too.
        EXPECT_TRUE(now != cleared) << "the tile drew nothing";
    }
    EXPECT_FALSE(glIsEnabled(GL_FRAGMENT_PROGRAM_ARB));
    glDeleteLists(quad, 1);
    glDeleteLists(tile, 1);
    glDeleteTextures(1, &rgba);
    glDeleteTextures(1, &bgra);
    gltest::ResetState();
}

}  // namespace
