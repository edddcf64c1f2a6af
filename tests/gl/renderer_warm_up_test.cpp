// The renderer warm-up runs at start-up, before the menu's first frame: it must leave every GL
// state it touches as it found it, and no texture or list name behind.
#include "play/renderer_warm_up.h"

#include <gtest/gtest.h>

#include <vector>

#include "gl_test.h"

namespace {

// What the menu and the play frame rely on, read back as numbers.
std::vector<float> Snapshot() {
    std::vector<float> values;
    for (GLenum cap : {GL_BLEND, GL_ALPHA_TEST, GL_TEXTURE_2D, GL_SCISSOR_TEST, GL_CULL_FACE, GL_FRAGMENT_PROGRAM_ARB})
        values.push_back(glIsEnabled(cap) ? 1.0f : 0.0f);
    const struct {
        GLenum name;
        int count;
    } kStates[] = {{GL_BLEND_SRC, 1},          {GL_BLEND_DST, 1},          {GL_ALPHA_TEST_FUNC, 1},
                   {GL_ALPHA_TEST_REF, 1},     {GL_TEXTURE_BINDING_2D, 1}, {GL_SCISSOR_BOX, 4},
                   {GL_CURRENT_COLOR, 4},      {GL_MATRIX_MODE, 1},        {GL_MODELVIEW_MATRIX, 16},
                   {GL_PROJECTION_MATRIX, 16}, {GL_UNPACK_ALIGNMENT, 1},   {GL_VIEWPORT, 4}};
    for (const auto& state : kStates) {
        float read[16] = {};
        glGetFloatv(state.name, read);
        values.insert(values.end(), read, read + state.count);
    }
    GLint filters[2] = {};
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filters[0]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filters[1]);
    values.push_back(static_cast<float>(filters[0]));
    values.push_back(static_cast<float>(filters[1]));
    return values;
}

int NamesInUse() {
    int count = 0;
    for (GLuint name = 1; name < 4096; ++name) count += (glIsTexture(name) ? 1 : 0) + (glIsList(name) ? 1 : 0);
    return count;
}

TEST(RendererWarmUp, LeavesEveryStateAndNameAsItFoundThem) {
    gltest::ResetState();
    // A state unlike every one the warm-up draws in.
    const unsigned char rgba[4 * 4] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255};
    GLuint texture = gltest::MakeTexture(2, 2, rgba);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glAlphaFunc(GL_LESS, 0.25f);
    glScissor(3, 4, 50, 60);
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTranslatef(7, 9, 0);
    glMatrixMode(GL_PROJECTION);
    const std::vector<float> before = Snapshot();
    const int names = NamesInUse();

    WarmUpPlayRenderer();

    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(NamesInUse(), names);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glMatrixMode(GL_MODELVIEW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDeleteTextures(1, &texture);
    // GL's defaults for what ResetState leaves alone.
    glBlendFunc(GL_ONE, GL_ZERO);
    glAlphaFunc(GL_ALWAYS, 0.0f);
    glScissor(0, 0, 800, 600);
    gltest::ResetState();
}

}  // namespace
