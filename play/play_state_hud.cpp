// The heads-up display: end-of-game tint, health bar, icon and number, and the end messages.
#include "play/play_state.h"

#include <GL/glut.h>

#include <cstdio>

#include "game/hero.h"
#include "gfx/bitmap_font.h"
#include "platform/display_lists.h"

void PlayState::drawHud(const Hero* who) {
    glPushMatrix();
    glLoadIdentity();

    // Modulating blend: each channel becomes 2 x colour x screen, so 0.5 leaves it as it is.
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    glDisable(GL_TEXTURE_2D);
    if (who->dead) {
        glColor4f(1, 0, 0, 1);
        CallList(screenQuads);
    }
    if (who->won) {
        glColor4f(0, 0.3f, 0, 1);
        CallList(screenQuads);
    }
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    CallList(barQuads);

    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glBindTexture(GL_TEXTURE_2D, textures[kHealthSlot]);
    glTranslatef(5, 0, 0);
    CallList(iconQuads);

    glBindTexture(GL_TEXTURE_2D, textures[kFontSlot]);
    char number[16];
    std::snprintf(number, sizeof number, "%i", static_cast<int>(who->health));
    font->drawText(number, 30, 7, 1.5f);
    // drawText places text in screen coordinates itself, so the icon's translation does not reach it.
    if (who->dead) {
        font->drawText("GAME OVER", 310, 310, 1.5f);
        font->drawText("press Esc", 310, 280, 1.5f);
    }
    if (who->won) {
        font->drawText("WELL DONE", 310, 310, 1.5f);
        font->drawText("press Esc", 310, 280, 1.5f);
    }

    glDisable(GL_BLEND);
    glPopMatrix();
}
