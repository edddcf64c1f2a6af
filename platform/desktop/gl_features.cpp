// Desktop GL takes every format and has ARB programs and the attribute stack.
#include "platform/gl_features.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

// Fixed answers about desktop GL stand beside thin wrappers, where the name a build returns is
// what UseFragmentProgram binds.
int TextureInternalFormat(int components) { return components; }
int ClampWrapMode() { return GL_CLAMP; }
bool TakesBgraRows() { return true; }
bool RendererWarmUpHelps() { return true; }

unsigned int BuildFragmentProgram(const char* text) {
    // Empties errors left by earlier calls, so the check below sees only this program's own.
    while (glGetError() != GL_NO_ERROR) {}
    GLuint name = 0;
    glGenProgramsARB(1, &name);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
    glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(std::strlen(text)),
                       text);
    GLint errorAt = 0;
    // The position is -1 for accepted text and otherwise an offset into it, so 0 is a failure too.
    glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorAt);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
    if (glGetError() != GL_NO_ERROR || errorAt != -1) {
        glDeleteProgramsARB(1, &name);
        return 0;
    }
    return name;
}

void UseFragmentProgram(unsigned int name) {
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
    glEnable(GL_FRAGMENT_PROGRAM_ARB);
}

void StopFragmentProgram() { glDisable(GL_FRAGMENT_PROGRAM_ARB); }

void PushAllAttributes() {
    // Server attributes and client pixel-store state live on separate stacks, so each needs its
    // own push and a matching pop.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
}

void PopAllAttributes() {
    glPopClientAttrib();
    glPopAttrib();
}
