// The states mirror play_state_draw.cpp and play_state_hud.cpp: what differs between them for
// the renderer is the texture's filter and how it is applied, whether there is one, and the
// blending.
#include "play/renderer_warm_up.h"

#include <GL/gl.h>

#include "gfx/quad_lists.h"

namespace {

struct WarmState {
    bool textured;
    GLint filter;  // min and mag
    GLint envMode;  // GL_REPLACE where the frame draws in white
    bool blend;
    GLenum source, destination;
    bool alphaTest;
};

constexpr WarmState kPlayStates[] = {
    {true, GL_NEAREST, GL_REPLACE, false, GL_ONE, GL_ZERO, false},  // background tiles
    {true, GL_LINEAR, GL_REPLACE, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true},  // doors, debris, boxes, hero, flames
    {false, GL_LINEAR, GL_REPLACE, false, GL_ONE, GL_ZERO, false},  // the doorway left by an exploded door
    {false, GL_LINEAR, GL_MODULATE, true, GL_DST_COLOR, GL_SRC_COLOR, false},  // HUD bar and end-of-game tint
    {true, GL_LINEAR, GL_MODULATE, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false},  // HUD icon and numbers
};

}  // namespace

void WarmUpPlayRenderer() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // A quad of the game's own kind over the whole view, on a texture of the play pictures' kind:
    // four channels, sides a power of two, clamped.
    const unsigned int quads = BuildQuadPair(-1, -1, 1, 1);
    const unsigned char texels[4 * 4] = {};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // One pixel is enough for the renderer to need the state's shader.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glAlphaFunc(GL_GREATER, 0.0f);
    for (const WarmState& state : kPlayStates) {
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
        glCallList(quads);
    }
    glFinish();
    glDeleteTextures(1, &texture);
    glDeleteLists(quads, 2);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    glPopClientAttrib();
    glPopAttrib();
}
