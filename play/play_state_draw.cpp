// The play frame: background tiles under the camera, the world objects back to front, the HUD.
#include "play/play_state.h"

#include <GL/glut.h>

#include "game/camera.h"
#include "game/fire_grid.h"
#include "game/flame.h"
#include "game/hero.h"
#include "game/level1.h"
#include "play/play_options.h"

void PlayState::draw() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(camera->getX(), camera->getY(), 0);

    glPushMatrix();
    drawBackground();
    glPopMatrix();

    drawObjects();

    glPushMatrix();
    drawHud(hero);
    glPopMatrix();
    if (paused) drawPausedBanner();

    glFlush();
    if (playOptions.frameDrawn) playOptions.frameDrawn(*this);
    glutSwapBuffers();
}

void PlayState::drawBackground() {
    const int32_t columns = levelMap->getTileColumns();
    const int32_t rows = levelMap->getTileRows();
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t tile = row * columns + column;
            glBindTexture(GL_TEXTURE_2D, textures[tile]);
            glCallList(tileLists + tile);
        }
    }
}

void PlayState::drawObjects() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A fragment of alpha 0 blends to the colour already there: dropping it first changes no
    // pixel and spares the software renderers the blend.
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_ALPHA_TEST);

    // Every object starts from the camera matrix, whatever the one before it left.
    glPushMatrix();
    for (const ExplodingDoor* door : doors) {
        if (!door) continue;
        glPopMatrix();
        glPushMatrix();
        drawDoor(door);
        if (assist) {
            glPopMatrix();
            glPushMatrix();
            drawDoorWarning(door);
        }
    }
    for (const FallingDebris* point : debris) {
        if (!point) continue;
        glPopMatrix();
        glPushMatrix();
        drawDebris(point);
    }
    for (const Box* box : boxes) {
        if (!box) continue;
        glPopMatrix();
        glPushMatrix();
        drawBox(box);
    }
    glPopMatrix();
    glPushMatrix();
    drawHero(hero);
    // Flames go over the hero.
    for (int floor = 0; floor < kFireFloors; ++floor) {
        for (int slot = 0; slot < kFireSlots; ++slot) {
            const Flame* flame = fireGrid->at(floor, slot);
            if (!flame || flameOutOfView(flame)) continue;
            glPopMatrix();
            glPushMatrix();
            drawFlame(flame);
        }
    }
    glPopMatrix();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
}

void PlayState::drawDoor(const ExplodingDoor* door) {
    const Rect r = door->rect;
    glPushMatrix();
    glTranslatef(static_cast<float>(r.x), static_cast<float>(r.y), 0);
    if (door->exploding || door->burnt) {
        // The opening left by the door: opaque black, untextured.
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glColor4f(0, 0, 0, 1);
        glCallList(doorwayQuads);
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
    }
    glPopMatrix();
    if (door->exploding) {
        glTranslatef(static_cast<float>(r.x - 3), static_cast<float>(r.y - 12), 0);
        glBindTexture(GL_TEXTURE_2D, textures[70 + door->frame]);
        glCallList(doorQuads);
    }
}

void PlayState::drawDebris(const FallingDebris* point) {
    const DebrisChunk* piece = point->chunk;
    glPushMatrix();
    if (piece->falling) {
        glTranslatef(static_cast<float>(piece->rect.x - 5), static_cast<float>(piece->rect.y - 8), 0);
        glBindTexture(GL_TEXTURE_2D, textures[104]);
        glCallList(chunkQuads);
    }
    glPopMatrix();
    // The rubble on the floor below the release point shows whether or not a chunk falls.
    glTranslatef(static_cast<float>(point->x - 13), static_cast<float>(point->y - 220), 0);
    glBindTexture(GL_TEXTURE_2D, textures[105]);
    glCallList(spotQuads);
}

void PlayState::drawBox(const Box* box) {
    glTranslatef(static_cast<float>(box->rect.x - 3), static_cast<float>(box->rect.y - 16), 0);
    glBindTexture(GL_TEXTURE_2D, textures[68 + box->variant]);
    glCallList(boxQuads);
}

void PlayState::drawHero(const Hero* who) {
    glTranslatef(static_cast<float>(who->body.x - 17), static_cast<float>(who->body.y - 27), 0);
    glBindTexture(GL_TEXTURE_2D, textures[who->frame + 16]);
    glCallList(heroQuads + who->facing);
}

namespace {
// A right-spreading flame grows rightwards from its left edge, a left-spreading one leftwards.
int32_t FlameShift(const Flame* flame) {
    const double shrink = 1.0 - static_cast<double>(flame->scale);
    return flame->direction == 1 ? static_cast<int32_t>(shrink * 10.0) : static_cast<int32_t>(shrink * 220.0);
}
}  // namespace

bool PlayState::flameOutOfView(const Flame* flame) const {
    // A quad with no pixel centre on the screen makes no fragment, so leaving it out changes no
    // pixel; a unit of margin keeps rounding on the safe side.
    const float x = camera->getX() + static_cast<float>(flame->rect.x + FlameShift(flame) - 70);
    const float y = camera->getY() + static_cast<float>(flame->rect.y);
    const float w = 220.0f * flame->scale, h = 190.0f * flame->scale;
    return x + w < -1.0f || x > 801.0f || y + h < -1.0f || y > 601.0f;
}

void PlayState::drawFlame(const Flame* flame) {
    glTranslatef(static_cast<float>(flame->rect.x + FlameShift(flame) - 70), static_cast<float>(flame->rect.y), 0);
    glScalef(flame->scale, flame->scale, 1);
    glBindTexture(GL_TEXTURE_2D, textures[88 + flame->frame]);
    glCallList(flameQuads);
}
