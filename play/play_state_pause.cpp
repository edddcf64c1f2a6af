// The pause banner, drawn over the HUD with the HUD's font and blending.
#include "play/play_state.h"

#include <GL/glut.h>

#include "gfx/bitmap_font.h"

void PlayState::drawPausedBanner() {
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, textures[kFontSlot]);
    // Six glyphs at scale 2 span x + 20 to x + 152: centred, near the top, clear of the hero and the end messages.
    font->drawText("PAUSED", 314, 520, 2.0f);
    glDisable(GL_BLEND);
    glPopMatrix();
}
