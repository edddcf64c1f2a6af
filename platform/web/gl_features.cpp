// The legacy-GL emulation over WebGL: sized format names only, no GL_CLAMP, no BGRA, no
// programs of the ARB kind and no attribute stack.
#include "platform/gl_features.h"

#include <GL/gl.h>

int TextureInternalFormat(int components) { return components == 4 ? GL_RGBA : GL_RGB; }
int ClampWrapMode() { return GL_CLAMP_TO_EDGE; }
bool TakesBgraRows() { return false; }
bool RendererWarmUpHelps() { return false; }

unsigned int BuildFragmentProgram(const char*) { return 0; }
void UseFragmentProgram(unsigned int) {}
void StopFragmentProgram() {}

void PushAllAttributes() {}
void PopAllAttributes() {}
