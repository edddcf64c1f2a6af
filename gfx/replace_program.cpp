// The program text, the extension check and the GL calls that bind it.
#include "gfx/replace_program.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "platform/extension_list.h"

namespace {

const char kProgramText[] =
    "!!ARBfp1.0\n"
    "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
    "END\n";

GLuint BuildName() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!renderer || !std::strstr(renderer, "llvmpipe") || !ExtensionListHas(extensions, "GL_ARB_fragment_program")) {
        return 0;
    }
    while (glGetError() != GL_NO_ERROR) {}
    GLuint name = 0;
    glGenProgramsARB(1, &name);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name);
    glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB,
                       static_cast<GLsizei>(std::strlen(kProgramText)), kProgramText);
    GLint errorAt = 0;
    glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorAt);
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
    if (glGetError() != GL_NO_ERROR || errorAt != -1) {
        glDeleteProgramsARB(1, &name);
        return 0;
    }
    return name;
}

}  // namespace

const ReplaceProgram* ReplaceProgram::shared() {
    static const ReplaceProgram* const program = [] {
        const GLuint name = BuildName();
        return name ? new ReplaceProgram(name) : nullptr;
    }();
    return program;
}

void ReplaceProgram::use() const {
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, name_);
    glEnable(GL_FRAGMENT_PROGRAM_ARB);
}

void ReplaceProgram::stop() { glDisable(GL_FRAGMENT_PROGRAM_ARB); }
