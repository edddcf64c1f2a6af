// Text drawn through the glyph lists: where each glyph lands, which cell it shows, which way up,
// and that the caller's matrix survives.
#include "gfx/bitmap_font.h"

#include <gtest/gtest.h>

#include <vector>

#include "gl_test.h"

namespace {

using gltest::Probe;
using gltest::Rgb;
// No glyph of the test texture is black, since its blue is at least 128, so a black probe means
// that nothing was drawn there.
const Rgb kBlack{0, 0, 0};

// 32 x 32 texels, 2 x 2 per cell. Red names the cell's column, green its row, blue the half:
// 255 for the texel row nearer t = 0 (the glyph's top), 128 for the other.
unsigned int CellTexture() {
    // Packed RGBA with row 0 first, which puts texel row 0 at t = 0. The + 8 keeps neighbouring
    // cells 16 apart and tops out at 16 * 15 + 8 = 248, within a byte.
    std::vector<unsigned char> rgba;
    for (int texelRow = 0; texelRow < 32; ++texelRow) {
        for (int texelColumn = 0; texelColumn < 32; ++texelColumn) {
            rgba.push_back(static_cast<unsigned char>(16 * (texelColumn / 2) + 8));
            rgba.push_back(static_cast<unsigned char>(16 * (texelRow / 2) + 8));
            rgba.push_back(texelRow % 2 == 0 ? 255 : 128);
            rgba.push_back(255);
        }
    }
    return gltest::MakeTexture(32, 32, rgba.data());
}

// The colour CellTexture gives a byte's cell, 16 cells to a row. 'A' is 65, so column 1 and row 4:
// {24, 72, 255} in its top half. Both formulas must change together.
Rgb Glyph(int byte, bool top) { return {16 * (byte % 16) + 8, 16 * (byte / 16) + 8, top ? 255 : 128}; }

// One drawText call and the pixels it must leave. Glyphs are 16 * scale wide and 10 * scale apart,
// the first one starting 10 * scale right of x.
struct TextCase {
    const char* name;
    const char* text;
    float x, y, scale;
    std::vector<Probe> probes;
};

// Gives each test its own font and cell texture, made after the GL state is reset.
class BitmapFontTest : public testing::Test {
protected:
    void SetUp() override {
        gltest::ResetState();
        font = new BitmapFont();
        texture = CellTexture();
    }
    void TearDown() override {
        delete font;
        glDeleteTextures(1, &texture);
        gltest::ResetState();
    }
    // Owned by the fixture. A test that deletes it must set it to null, or TearDown deletes it a
    // second time.
    BitmapFont* font = nullptr;
    unsigned int texture = 0;
};

TEST_F(BitmapFontTest, GlyphsLandWhereTheTextSays) {
    // Later glyphs cover earlier ones: "100" at scale 1.5 shows '1' up to x = 59 and the next '0'
    // from 60. GAME OVER starts at 310 + 15 = 325, its ninth glyph at 325 + 8 * 15 = 445, and that
    // ends before 469. Bytes 200 and 255 would pick wrong cells if read as signed.
    const TextCase cases[] = {
        // 24 x 24 glyphs from x = 45, 60 and 75; each overlaps the one before by 9.
        {"health 100 at (30, 7), scale 1.5",
         "100",
         30,
         7,
         1.5f,
         {{44, 10, kBlack},
          {45, 10, Glyph('1', false)},
          {59, 10, Glyph('1', false)},
          {60, 10, Glyph('0', false)},
          {98, 10, Glyph('0', false)},
          {99, 10, kBlack},
          {50, 6, kBlack},
          {50, 7, Glyph('1', false)},
          {50, 30, Glyph('1', true)},
          {50, 31, kBlack},
          {80, 30, Glyph('0', true)},
          {40, 20, kBlack}}},
        {"health 0: one glyph at 45",
         "0",
         30,
         7,
         1.5f,
         {{44, 10, kBlack}, {45, 10, Glyph('0', false)}, {68, 29, Glyph('0', true)}, {69, 10, kBlack}}},
        {"three different glyphs at scale 1, the first 10 right of x",
         "AB\xC8",
         100,
         200,
         1.0f,
         {{109, 204, kBlack},
          {110, 204, Glyph('A', false)},
          {119, 212, Glyph('A', true)},
          {120, 204, Glyph('B', false)},
          {129, 212, Glyph('B', true)},
          {130, 204, Glyph(200, false)},
          {145, 212, Glyph(200, true)},
          {146, 204, kBlack},
          {135, 199, kBlack},
          {135, 216, kBlack}}},
        {"GAME OVER spans 325 to 469",
         "GAME OVER",
         310,
         310,
         1.5f,
         {{324, 320, kBlack},
          {325, 320, Glyph('G', false)},
          {468, 333, Glyph('R', true)},
          {469, 320, kBlack},
          {400, 335, kBlack}}},
        {"the last byte value",
         "\xFF",
         0,
         0,
         2.0f,
         {{20, 0, Glyph(255, false)}, {51, 31, Glyph(255, true)}, {52, 5, kBlack}}},
        {"empty text draws nothing", "", 30, 7, 1.5f, {{45, 10, kBlack}, {40, 10, kBlack}}},
    };
    // drawText is given no texture, so the one bound here supplies the cells for every case.
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the clear, glyphs of the case before would remain: "100" covers (69, 10), which
        // "0" expects black.
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(123, 45, 0);  // text ignores the current transform
        font->drawText(c.text, c.x, c.y, c.scale);
        // Tolerance 0 works because nearest sampling, white vertex colour and no blending bring
        // each texel through unchanged.
        gltest::ExpectProbes(c.probes, 0);
    }
}

TEST_F(BitmapFontTest, LeavesTheMatrixAsItFoundIt) {
    // The empty string is included because drawing nothing must leave the matrix stack balanced
    // too.
    for (const char* text : {"", "100", "press Esc"}) {
        SCOPED_TRACE(text);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(5, 0, 0);
        // Makes the two top stack entries differ: a translation of (5, 0) below and (12, 9) above.
        // A pop too many would then show in the elements as well as in the depth.
        glPushMatrix();
        glTranslatef(7, 9, 0);
        GLfloat before[16], after[16];
        GLint depthBefore = 0, depthAfter = 0;
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        font->drawText(text, 30, 7, 1.5f);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "element " << i;
        // Undoes the push above, so the stack doesn't grow with each text. The checks are EXPECTs,
        // so this runs even when one fails.
        glPopMatrix();
    }
}

TEST_F(BitmapFontTest, OwnsTwoHundredFiftySixListsUntilDeleted) {
    // Copied out first, because the lists are checked again after the font is gone.
    const unsigned int base = font->listBase;
    for (unsigned int b : {0u, 65u, 200u, 255u}) EXPECT_TRUE(glIsList(base + b)) << b;
    delete font;
    font = nullptr;
    for (unsigned int b : {0u, 255u}) EXPECT_FALSE(glIsList(base + b)) << b;
}

}  // namespace
