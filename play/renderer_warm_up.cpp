// The states mirror play_state_draw.cpp and play_state_hud.cpp: what differs between them for
// the renderer is the texture's filter, layout and how it is applied, whether there is one, the
// blending, and whether the tiles' fragment program runs.
#include "play/renderer_warm_up.h"

#include <GL/gl.h>

#include "gfx/image.h"
#include "gfx/quad_lists.h"
#include "gfx/replace_program.h"
#include "gfx/texture.h"
#include "platform/display_lists.h"
#include "platform/gl_features.h"

namespace {

struct WarmState {
    bool textured;
    GLint filter;  // min and mag
    GLint envMode;  // GL_REPLACE where the frame draws in white
    bool blend;
    GLenum source, destination;
    bool alphaTest;
    bool tile;  // through the fragment program where there is one, on a BGRA texture
};

constexpr WarmState kPlayStates[] = {
    {true, GL_NEAREST, GL_REPLACE, false, GL_ONE, GL_ZERO, false, true},  // background tiles
    // doors, debris, boxes, hero, flames
    {true, GL_LINEAR, GL_REPLACE, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, false},
    {false, GL_LINEAR, GL_REPLACE, false, GL_ONE, GL_ZERO, false, false},  // the doorway left by an exploded door
    {false, GL_LINEAR, GL_MODULATE, true, GL_DST_COLOR, GL_SRC_COLOR, false, false},  // HUD bar and end-of-game tint
    {true, GL_LINEAR, GL_MODULATE, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, false},  // HUD icon and numbers
};

}  // namespace

void WarmUpPlayRenderer() {
    PushAllAttributes();
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Quads of the game's own kinds over the whole view, on textures of the play pictures' kinds:
    // four channels, sides a power of two, clamped; the tiles' in B, G, R, A order.
    const unsigned int quads = BuildQuadPair(-1, -1, 1, 1);
    const unsigned int tileList = BuildTileLists(1, 1);
    unsigned int textures[2] = {};
    for (int i = 0; i < 2; ++i) {
        Image* image = new Image{4, 2, 2, new unsigned char[4 * 4]()};
        image->bgra = i == 1;
        UploadTexture(&textures[i], image);
    }
    const ReplaceProgram* program = ReplaceProgram::shared();
    // One pixel is enough for the renderer to need the state's shader.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glAlphaFunc(GL_GREATER, 0.0f);
    for (const WarmState& state : kPlayStates) {
        const bool tile = state.tile && program;
        glBindTexture(GL_TEXTURE_2D, textures[tile ? 1 : 0]);
        if (state.textured) {
            glEnable(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, state.filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, state.filter);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, state.envMode);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        if (state.blend) {
            glEnable(GL_BLEND);
            glBlendFunc(state.source, state.destination);
        } else {
            glDisable(GL_BLEND);
        }
        if (state.alphaTest) {
            glEnable(GL_ALPHA_TEST);
        } else {
            glDisable(GL_ALPHA_TEST);
        }
        if (tile) {
            // The tile list is 512 units wide: scaled onto the view as the quads are.
            glPushMatrix();
            glTranslatef(-1, -1, 0);
            glScalef(2.0f / 512.0f, 2.0f / 512.0f, 1);
            program->use();
            CallList(tileList);
            ReplaceProgram::stop();
            glPopMatrix();
        } else {
            CallList(quads);
        }
    }
    glFinish();
    glDeleteTextures(2, textures);
    DeleteLists(quads, 2);
    DeleteLists(tileList, 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    PopAllAttributes();
}
