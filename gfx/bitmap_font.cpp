// Cell (column b % 16, row b / 16) of the font picture becomes the 16 x 16 glyph of byte b; rows
// count from t = 0, and the cell's edge nearer t = 0 is the top of the glyph.
#include "gfx/bitmap_font.h"

#include <GL/gl.h>

#include "gfx/quad_lists.h"
#include "platform/display_lists.h"

namespace {
constexpr float kCell = 0.0625f;  // 1/16 of the picture
constexpr float kAdvance = 10.0f;  // narrower than the cell: neighbours overlap
}  // namespace

BitmapFont::BitmapFont() : listBase(GenLists(256)) {
    for (int b = 0; b < 256; ++b) {
        const float s0 = static_cast<float>(b % 16) * kCell;
        const float t0 = static_cast<float>(b / 16) * kCell;
        CompileQuad(listBase + b, {{s0, t0 + kCell, 0, 0},
                                   {s0 + kCell, t0 + kCell, 16, 0},
                                   {s0 + kCell, t0, 16, 16},
                                   {s0, t0, 0, 16}});
    }
}

BitmapFont::~BitmapFont() { DeleteLists(listBase, 256); }

void BitmapFont::drawText(const char* text, float x, float y, float scale) const {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, y, 0);
    glScalef(scale, scale, 0);
    for (const char* p = text; *p != '\0'; ++p) {
        glTranslatef(kAdvance, 0, 0);
        CallList(listBase + static_cast<unsigned char>(*p));
    }
    glPopMatrix();
}
