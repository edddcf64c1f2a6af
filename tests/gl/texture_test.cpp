// LoadTexture in a real GL context: which reader a path picks, the upload format and parameters,
// the texels that arrive, and the failures that leave GL untouched.
#include "gfx/texture.h"

#include "gl_test.h"
#include "tests/support/test_pictures.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using testpictures::operator+;

// The body follows the header unchanged, so callers give pixels in TGA's stored order, blue before
// green before red.
Bytes Tga(int type, int width, int height, int depth, const Bytes& body) {
    return testpictures::TgaHeader(type, width, height, depth) + body;
}

// Packed rows, row 0 first, at the highest quality.
Bytes Jpeg(int width, int height, int components, const Bytes& rows) {
    return testpictures::Jpeg(width, height, components, rows, 100);
}

// A 1 x 2 BMP: bottom pixel stored first, B, G, R plus padding to 4 bytes.
Bytes Bmp() { return testpictures::Bmp(1, 2, 24, {}, {30, 20, 10, 0, 60, 50, 40, 0}); }

// Flat blocks of 8 x 8 so that JPEG keeps them close: a 16 x 16 picture whose top-left block is
// `corner` and the rest `rest` (one value per component).
Bytes JpegBlocks(const Bytes& corner, const Bytes& rest) {
    // The channel count comes from `corner` alone, so `rest` must hold at least as many values.
    const size_t components = corner.size();
    Bytes rows;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Bytes& p = x < 8 && y < 8 ? corner : rest;
            rows.insert(rows.end(), p.begin(), p.begin() + static_cast<long>(components));
        }
    }
    return rows;
}

// Asks about whichever texture is bound to GL_TEXTURE_2D. A query that GL refuses leaves the value
// at -1, which no expectation here accepts, so the refusal cannot pass as a real 0.
GLint TexLevel(GLenum name, int level = 0) {
    GLint value = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

GLint TexParameter(GLenum name) {
    GLint value = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint Integer(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// The texels of level 0 as RGBA bytes, row 0 first.
Bytes Texels(int width, int height) {
    Bytes rgba(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        gltest::ResetState();
        // glGetError may hold more than one flag and clears one per call, so it is read until
        // empty. Otherwise an error left by an earlier test would fail this one's GL_NO_ERROR
        // checks.
        while (glGetError() != GL_NO_ERROR) {}
    }
    imagetest::TempDir dir_;
};

// One picture file and what GL must report after loading it. A texel index is y * width + x, so in
// a 16 x 16 picture 15 is the end of row 0 and 16 * 15 = 240 the start of row 15.
struct UploadCase {
    const char* name;
    const char* file;
    Bytes bytes;
    int width, height;
    GLint internalFormat;
    GLenum sizeQuery;  // a channel that must hold 8 bits
    GLenum absentQuery;  // a channel the texture must not have
    std::vector<std::pair<int, std::array<int, 4>>> texels;  // texel index, RGBA as GL reads it back
};

// Each case writes a file, loads it and questions the texture left bound. Two of the inputs are
// worked out so: the 16-bit bytes 0x1F, 0x7C form 0x7C1F, five-bit red 31, green 0, blue 31, and
// 31 * 8 = 248. In the run-length body, 0x82 has its top bit set for a run and a low part of 2,
// meaning 2 + 1 = 3 copies of the pixel that follows.
TEST_F(TextureTest, UploadsEachKindWithItsFormatAndParameters) {
    const std::array<int, 4> red = {255, 0, 0, 255}, blue = {0, 0, 255, 255};
    // Only the top-left block is red, so orientation shows: a picture flipped vertically would
    // have red at texel 240, and one mirrored sideways at texel 15.
    const Bytes colour = JpegBlocks({255, 0, 0}, {0, 0, 255});
    // GL reads luminance back into red only.
    const UploadCase cases[] = {
        {"32-bit TGA: RGBA, alpha kept, rows as stored",
         "sprite.tga",
         Tga(2, 2, 2, 32, {1, 2, 3, 0, 4, 5, 6, 128, 7, 8, 9, 255, 10, 11, 12, 64}),
         2,
         2,
         4,
         GL_TEXTURE_ALPHA_SIZE,
         GL_TEXTURE_LUMINANCE_SIZE,
         {{0, {3, 2, 1, 0}}, {1, {6, 5, 4, 128}}, {2, {9, 8, 7, 255}}, {3, {12, 11, 10, 64}}}},
        {"24-bit TGA: RGB",
         "flat.tga",
         Tga(2, 3, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
         3,
         1,
         3,
         GL_TEXTURE_BLUE_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, {3, 2, 1, 255}}, {2, {9, 8, 7, 255}}}},
        {"16-bit TGA: RGB",
         "high.tga",
         Tga(2, 1, 1, 16, {0x1F, 0x7C}),
         1,
         1,
         3,
         GL_TEXTURE_RED_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, {248, 0, 248, 255}}}},
        {"run-length TGA",
         "rle.tga",
         Tga(10, 3, 1, 24, {0x82, 1, 2, 3}),
         3,
         1,
         3,
         GL_TEXTURE_GREEN_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, {3, 2, 1, 255}}, {2, {3, 2, 1, 255}}}},
        {"colour JPEG: row 0 is the top",
         "back.jpg",
         Jpeg(16, 16, 3, colour),
         16,
         16,
         3,
         GL_TEXTURE_RED_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, red}, {15, blue}, {16 * 15, blue}}},
        {"grey JPEG: one luminance channel",
         "grey.jpg",
         Jpeg(16, 16, 1, JpegBlocks({255}, {0})),
         16,
         16,
         1,
         GL_TEXTURE_LUMINANCE_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, {255, 0, 0, 255}}, {255, {0, 0, 0, 255}}}},
        {"two-channel JPEG: luminance and alpha",
         "two.jpg",
         Jpeg(16, 16, 2, JpegBlocks({255, 0}, {0, 255})),
         16,
         16,
         2,
         GL_TEXTURE_ALPHA_SIZE,
         GL_TEXTURE_RED_SIZE,
         {{0, {255, 0, 0, 0}}, {255, {0, 0, 0, 255}}}},
        {".jpg before .tga in the name: read as JPEG",
         "a.jpg.tga",
         Jpeg(16, 16, 3, colour),
         16,
         16,
         3,
         GL_TEXTURE_RED_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, red}}},
        {"BMP: bottom row first",
         "pic.bmp",
         Bmp(),
         1,
         2,
         3,
         GL_TEXTURE_RED_SIZE,
         GL_TEXTURE_ALPHA_SIZE,
         {{0, {10, 20, 30, 255}}, {1, {40, 50, 60, 255}}}},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.write(c.file, c.bytes);
        // Starts from an alignment other than the expected 1, so the check below proves that
        // loading set it. It matters for three-byte pixels: with alignment 4, GL would look for
        // the second row of the 1-wide BMP at byte 4 instead of byte 3.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        unsigned int texture = 0;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(LoadTexture(&texture, path.c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(texture, 0u);
        // The later level and parameter queries depend on this binding, since they name no texture
        // themselves.
        EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(texture));
        EXPECT_EQ(Integer(GL_UNPACK_ALIGNMENT), 1);
        EXPECT_EQ(TexLevel(GL_TEXTURE_WIDTH), c.width);
        EXPECT_EQ(TexLevel(GL_TEXTURE_HEIGHT), c.height);
        // The format is the old style of plain component count, 1 to 4, and GL returns it as it
        // was given.
        EXPECT_EQ(TexLevel(GL_TEXTURE_INTERNAL_FORMAT), c.internalFormat);
        EXPECT_EQ(TexLevel(c.sizeQuery), 8);
        EXPECT_EQ(TexLevel(c.absentQuery), 0);
        EXPECT_EQ(TexLevel(GL_TEXTURE_WIDTH, 1), 0) << "no mipmaps";
        // With only level 0 present, a minifying filter that uses mipmaps, which is GL's default,
        // would make the texture incomplete and it would not be applied.
        EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), GL_CLAMP);
        EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), GL_CLAMP);
        const Bytes texels = Texels(c.width, c.height);
        for (const auto& [index, rgba] : c.texels) {
            for (int k = 0; k < 4; ++k) {
                // JPEG is lossy even at its best quality, so a channel may be off by up to 3.
                EXPECT_NEAR(texels[static_cast<size_t>(index) * 4 + k], rgba[k], 3)
                    << "texel " << index << " channel " << k;
            }
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glDeleteTextures(1, &texture);
    }
}

// The clear texel is white, so lost alpha would show as white instead of the red behind it.
// Blending gives white * 0 + red * 1 = red on the left and green * 1 + red * 0 = green on the
// right.
TEST_F(TextureTest, SpriteAlphaReachesTheScreen) {
    // Left texel clear, right texel opaque green, drawn with the game's sprite blend over red.
    const std::string path = dir_.write("sprite.tga", Tga(2, 2, 1, 32, {255, 255, 255, 0, 0, 255, 0, 255}));
    unsigned int texture = 0;
    ASSERT_TRUE(LoadTexture(&texture, path.c_str()));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Two texels stretched over 800 pixels are 400 wide each, which puts their centres at x = 200
    // and x = 600, where the probes read.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(800, 0);
    glTexCoord2f(1, 1);
    glVertex2f(800, 600);
    glTexCoord2f(0, 1);
    glVertex2f(0, 600);
    glEnd();
    glDisable(GL_BLEND);
    // ResetState does not restore the blend function, so GL's default is put back here for later
    // tests.
    glBlendFunc(GL_ONE, GL_ZERO);
    // Texel centres, where linear filtering gives the texel itself.
    gltest::ExpectProbes({{200, 300, {255, 0, 0}}, {600, 300, {0, 255, 0}}}, 2);
    glDeleteTextures(1, &texture);
}

TEST_F(TextureTest, FailuresLeaveTheVariableAndGlAlone) {
    // A readable picture, used under names that match no reader, so that the name alone can be the
    // cause of failure.
    const Bytes validTga = Tga(2, 1, 1, 24, {1, 2, 3});
    // With `write` false the path names a file that was never created. `err` is the start of the
    // expected line, which the path and a newline complete; an empty one means the load must fail
    // without printing.
    struct Case {
        const char* name;
        const char* file;
        bool write;
        Bytes bytes;
        std::string err;
    };
    // The oversized picture declares 65535 * 65535 * 4 = 17179344900 bytes, more than 32 bits can
    // count. The short one declares 4 * 4 * 3 = 48 bytes but brings 3. Some refusals print a line
    // and others are silent, and the cases pin down which.
    const Case cases[] = {
        {"upper-case extension matches nothing", "a.TGA", true, validTga, ""},
        {"unknown extension", "a.png", true, validTga, ""},
        {"missing TGA", "x.tga", false, {}, "Unable to load TGA File!: "},
        {"missing JPEG", "x.jpg", false, {}, "Unable to load JPG File!: "},
        {"missing BMP", "x.bmp", false, {}, "Unable to load BMP File!: "},
        {"8-bit TGA", "grey.tga", true, Tga(3, 1, 1, 8, {7}), ""},
        {"TGA larger than any texture", "huge.tga", true, Tga(10, 65535, 65535, 32, {0x80, 1, 2, 3, 4}),
         "Unable to load TGA File!: "},
        {"TGA declaring more pixels than the file holds", "short.tga", true, Tga(2, 4, 4, 24, {1, 2, 3}),
         "Unable to load TGA File!: "},
        {"TGA 0 pixels wide", "zero.tga", true, Tga(2, 0, 5, 24, {1, 2, 3}), ""},
        {"not a BMP", "junk.bmp", true, {'j', 'u', 'n', 'k'}, ""},
    };
    // A texture bound beforehand acts as a witness: a failed load that generated and bound a name
    // of its own would change the binding.
    unsigned int bound = 0;
    glGenTextures(1, &bound);
    glBindTexture(GL_TEXTURE_2D, bound);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.write ? dir_.write(c.file, c.bytes) : dir_.path(c.file);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // An arbitrary nonzero value, so that even writing 0 to the variable on failure would be
        // noticed.
        unsigned int texture = 4242;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadTexture(&texture, path.c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err.empty() ? "" : c.err + path + "\n");
        EXPECT_EQ(texture, 4242u);
        EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(bound));
        EXPECT_EQ(Integer(GL_UNPACK_ALIGNMENT), 4);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    unsigned int texture = 4242;
    testing::internal::CaptureStderr();
    // A null path must fail like an unknown name, with no output and the variable unchanged.
    EXPECT_FALSE(LoadTexture(&texture, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(texture, 4242u);
    glDeleteTextures(1, &bound);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Covers failure after decoding, when GL itself rejects the picture. Unlike the failures above,
// this one does write the variable: it ends as 0, not 4242.
TEST_F(TextureTest, UploadGlRefusesIsAFailedLoadThatLeavesNoTexture) {
    const GLint largest = Integer(GL_MAX_TEXTURE_SIZE);
    ASSERT_GT(largest, 0);
    // One row wider than GL takes: GL checks the size before it reads a texel.
    const size_t width = static_cast<size_t>(largest) + 1;
    // The buffer really holds width * 3 zeroed bytes, so the dimensions given are true and only
    // the width is beyond GL's limit.
    Image* tooWide = new Image{3, static_cast<int32_t>(width), 1, new unsigned char[width * 3]()};
    unsigned int texture = 4242;
    EXPECT_FALSE(UploadTexture(&texture, tooWide));
    EXPECT_EQ(texture, 0u);
    // The upload has to consume the error it provoked, or the next caller to ask would be blamed
    // for it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The name it generated and bound was deleted, which leaves no texture bound.
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);

    // An error some earlier call left behind is not taken for the upload's.
    glEnable(0xFFFF);
    // This first round proves that the bad enum raises an error, but reading the flag also clears
    // it. The call is therefore repeated, to leave an error pending when LoadTexture starts.
    ASSERT_NE(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glEnable(0xFFFF);
    const std::string path = dir_.write("fine.tga", Tga(2, 1, 1, 24, {1, 2, 3}));
    unsigned int fine = 0;
    EXPECT_TRUE(LoadTexture(&fine, path.c_str()));
    EXPECT_NE(fine, 0u);
    // A generated name becomes a texture only once bound, and a deleted one stops being one, so
    // this shows the good upload was kept despite the stale error.
    EXPECT_TRUE(glIsTexture(fine));
    glDeleteTextures(1, &fine);
}

}  // namespace
