// The program text, the extension check and the GL calls that bind it.
#include "gfx/replace_program.h"

#include <GL/gl.h>

#include <cstring>

#include "platform/extension_list.h"
#include "platform/gl_features.h"

namespace {

const char kProgramText[] =
    "!!ARBfp1.0\n"
    "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
    "END\n";

// Gives 0 when no program is to be used. The renderer is tested for null before strstr sees it,
// since glGetString gives null when no context is current.
GLuint BuildName() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!renderer || !std::strstr(renderer, "llvmpipe") || !ExtensionListHas(extensions, "GL_ARB_fragment_program")) {
        return 0;
    }
    return BuildFragmentProgram(kProgramText);
}

}  // namespace

// The static's initialiser runs once, so a null result is kept as firmly as a program: a first
// call made before the context is current turns the program off for the rest of the run.
const ReplaceProgram* ReplaceProgram::shared() {
    static const ReplaceProgram* const program = [] {
        const GLuint name = BuildName();
        return name ? new ReplaceProgram(name) : nullptr;
    }();
    return program;
}

void ReplaceProgram::use() const { UseFragmentProgram(name_); }

void ReplaceProgram::stop() { StopFragmentProgram(); }
