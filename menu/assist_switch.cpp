// The label needs the play-through's font; a menu without assist never loads it.
#include "menu/assist_switch.h"

#include <GL/glut.h>

#include "gfx/bitmap_font.h"
#include "gfx/texture.h"

AssistSwitch::~AssistSwitch() {
    delete font;
    if (fontTexture != 0) glDeleteTextures(1, &fontTexture);
}

void AssistSwitch::draw() {
    if (!on) return;
    if (font == nullptr) {
        font = new BitmapFont();
        LoadTexture(&fontTexture, kFontPicture);
    }
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    // The warnings' orange, centred in the strip from x 600 to 800, under the Exit button.
    glColor4f(1.0f, 0.62f, 0.25f, 1.0f);
    font->drawText("ASSIST", 635, 330, 1.5f);
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    glPopMatrix();
}
