// The play frame: background tiles under the camera, the world objects back to front, the HUD.
#include "play/play_state.h"

#include <GL/glut.h>

#include "game/camera.h"
#include "game/fire_grid.h"
#include "game/flame.h"
#include "game/hero.h"
#include "game/level1.h"
#include "gfx/replace_program.h"
#include "gfx/trim_scissor.h"
#include "input/view_size.h"
#include "platform/display_lists.h"
#include "play/assist_cues.h"
#include "play/play_options.h"

void PlayState::draw() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(world.camera.getX(), world.camera.getY(), 0);

    // Every textured draw up to the HUD is in white, where modulating gives the texel itself:
    // replacing gives the same pixels and spares the software renderers the multiply.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glPushMatrix();
    const ReplaceProgram* program = ReplaceProgram::shared();
    drawBackground(program);
    if (program) {
        // llvmpipe takes its fast path only in screen tiles where every draw of the frame so far
        // is a rectangle it can run so: sending the tiles' part off here keeps the objects, drawn
        // as triangles, out of it. Not waiting for it lets the driver draw the tiles while the
        // objects are being set up.
        glFlush();
    }
    glPopMatrix();

    drawObjects();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    const AssistCues* shown = shownCues();
    if (shown) shown->drawFireGlow(*this);
    glPushMatrix();
    drawHud(&world.hero);
    glPopMatrix();
    if (shown) shown->drawLabels(*this);
    if (paused) drawPausedBanner();

    glFlush();
    if (playOptions.frameDrawn) playOptions.frameDrawn(*this);
    glutSwapBuffers();
}

void PlayState::drawBackground(const ReplaceProgram* program) {
    const int32_t columns = world.level.getTileColumns();
    const int32_t rows = world.level.getTileRows();
    const float cameraX = world.camera.getX(), cameraY = world.camera.getY();
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            // A tile wholly off the screen makes no fragment; leaving it out spares the renderer
            // its texture switch and vertex work. A unit of margin keeps rounding on the safe side.
            const float x = cameraX + 512.0f * static_cast<float>(column),
                        y = cameraY + 512.0f * static_cast<float>(row);
            if (x + 512.0f < -1.0f || x > kViewWidth + 1.0f || y + 512.0f < -1.0f || y > kViewHeight + 1.0f) continue;
            const int32_t tile = row * columns + column;
            const unsigned int texture = textures[kFirstTileSlot + tile];
            glBindTexture(GL_TEXTURE_2D, texture);
            // A tile that did not load draws white, as fixed-function texturing leaves it.
            if (program && texture != 0) {
                program->use();
            } else if (program) {
                ReplaceProgram::stop();
            }
            CallList(tileLists + tile);
        }
    }
    if (program) ReplaceProgram::stop();
}

void PlayState::drawObjects() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A fragment of alpha 0 blends to the colour already there: dropping it first changes no
    // pixel and spares the software renderers the blend.
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_ALPHA_TEST);

    const AssistCues* shown = shownCues();
    // Every object starts from the camera matrix, whatever the one before it left.
    glPushMatrix();
    for (const ExplodingDoor* door : world.doors) {
        if (!door) continue;
        glPopMatrix();
        glPushMatrix();
        drawDoor(door);
        if (assist) {
            glPopMatrix();
            glPushMatrix();
            drawDoorWarning(door);
        }
        if (shown) {
            glPopMatrix();
            glPushMatrix();
            shown->drawBurstMark(*this, *door);
        }
    }
    for (const FallingDebris* point : world.debris) {
        if (!point) continue;
        glPopMatrix();
        glPushMatrix();
        drawDebris(point);
        if (shown) {
            glPopMatrix();
            glPushMatrix();
            shown->drawDebrisWarning(*this, *point);
        }
    }
    for (const Box* box : world.boxes) {
        if (!box) continue;
        glPopMatrix();
        glPushMatrix();
        drawBox(box);
    }
    glPopMatrix();
    glPushMatrix();
    drawHero(&world.hero);
    // With assist the chunks come in front of the hero, so that one is never hidden behind him.
    if (shown) {
        for (const FallingDebris* point : world.debris) {
            if (!point) continue;
            glPopMatrix();
            glPushMatrix();
            drawChunk(point);
        }
    }
    // Flames go over the hero.
    for (int floor = 0; floor < kFireFloors; ++floor) {
        for (int slot = 0; slot < kFireSlots; ++slot) {
            const Flame* flame = world.fire.at(floor, slot);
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
        CallList(doorwayQuads);
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
    }
    glPopMatrix();
    if (door->exploding) {
        glTranslatef(static_cast<float>(r.x - kDoorSprite.bodyX), static_cast<float>(r.y - kDoorSprite.bodyY), 0);
        glBindTexture(GL_TEXTURE_2D, textures[kFirstDoorSlot + door->frame]);
        CallList(doorQuads);
    }
}

void PlayState::drawChunk(const FallingDebris* point) {
    const DebrisChunk* piece = point->chunk;
    if (!piece->falling) return;
    glPushMatrix();
    glTranslatef(static_cast<float>(piece->rect.x - kChunkSprite.bodyX),
                 static_cast<float>(piece->rect.y - kChunkSprite.bodyY), 0);
    glBindTexture(GL_TEXTURE_2D, textures[kChunkSlot]);
    CallList(chunkQuads);
    glPopMatrix();
}

void PlayState::drawDebris(const FallingDebris* point) {
    // With assist the chunk is drawn after the hero instead.
    if (!shownCues()) drawChunk(point);
    // The rubble on the floor below the release point shows whether or not a chunk falls.
    glTranslatef(static_cast<float>(point->x - kRubbleLeft), static_cast<float>(point->y - kRubbleBelow), 0);
    glBindTexture(GL_TEXTURE_2D, textures[kRubbleSlot]);
    CallList(spotQuads);
}

void PlayState::drawBox(const Box* box) {
    glTranslatef(static_cast<float>(box->rect.x - kBoxSprite.bodyX), static_cast<float>(box->rect.y - kBoxSprite.bodyY),
                 0);
    glBindTexture(GL_TEXTURE_2D, textures[kFirstBoxSlot + box->variant]);
    CallList(boxQuads);
}

void PlayState::drawHero(const Hero* who) {
    glTranslatef(static_cast<float>(who->body.x - kHeroSprite.bodyX),
                 static_cast<float>(who->body.y - kHeroSprite.bodyY), 0);
    glBindTexture(GL_TEXTURE_2D, textures[kFirstHeroSlot + who->frame]);
    CallList(heroQuads + who->facing);
}

namespace {
// The lower-left corner of a flame's quad, which is scaled about it: a right-spreading flame grows
// rightwards from its left edge, a left-spreading one leftwards.
int32_t FlameQuadX(const Flame* flame) {
    const double shrink = 1.0 - static_cast<double>(flame->scale);
    const int32_t shift = flame->direction == 1 ? static_cast<int32_t>(shrink * kFlameGrowShiftRight)
                                                : static_cast<int32_t>(shrink * kFlameSprite.width);
    return flame->rect.x + shift - kFlameSprite.bodyX;
}
int32_t FlameQuadY(const Flame* flame) { return flame->rect.y - kFlameSprite.bodyY; }
}  // namespace

bool PlayState::flameOutOfView(const Flame* flame) const {
    // A quad with no pixel centre on the screen makes no fragment, so leaving it out changes no
    // pixel; a unit of margin keeps rounding on the safe side.
    const float x = world.camera.getX() + static_cast<float>(FlameQuadX(flame));
    const float y = world.camera.getY() + static_cast<float>(FlameQuadY(flame));
    const float w = static_cast<float>(kFlameSprite.width) * flame->scale,
                h = static_cast<float>(kFlameSprite.height) * flame->scale;
    return x + w < -1.0f || x > kViewWidth + 1.0f || y + h < -1.0f || y > kViewHeight + 1.0f;
}

void PlayState::drawFlame(const Flame* flame) {
    const float x = static_cast<float>(FlameQuadX(flame)), y = static_cast<float>(FlameQuadY(flame));
    glTranslatef(x, y, 0);
    glScalef(flame->scale, flame->scale, 1);
    const unsigned int texture = textures[kFirstFlameSlot + flame->frame];
    glBindTexture(GL_TEXTURE_2D, texture);

    // Much of a flame's quad is transparent margin, which a software renderer shades all the same;
    // the scissor leaves it out, and every pixel kept is shaded exactly as in the whole quad.
    ScissorBox box{};
    TrimResult trim = TrimResult::kWhole;
    GLint view[4] = {};
    if (texture != 0 && flameAlphaTexture[flame->frame] == texture) {
        // The projection maps the 800 x 600 play area onto the viewport.
        glGetIntegerv(GL_VIEWPORT, view);
        const double sx = view[2] / static_cast<double>(kViewWidth), sy = view[3] / static_cast<double>(kViewHeight);
        const WindowQuad quad{view[0] + (world.camera.getX() + x) * sx, view[1] + (world.camera.getY() + y) * sy,
                              static_cast<double>(kFlameSprite.width) * flame->scale * sx,
                              static_cast<double>(kFlameSprite.height) * flame->scale * sy};
        trim = TrimScissor(flameAlpha[flame->frame], quad, &box);
    }
    if (trim == TrimResult::kNothing) return;
    if (trim == TrimResult::kBox && (box.x >= view[0] + view[2] || box.x + box.width <= view[0] ||
                                     box.y >= view[1] + view[3] || box.y + box.height <= view[1])) {
        return;  // what shows of it lies off the screen
    }
    if (trim == TrimResult::kWhole) {
        CallList(flameQuads);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    CallList(flameQuads);
    glDisable(GL_SCISSOR_TEST);
}
