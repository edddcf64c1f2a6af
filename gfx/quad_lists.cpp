// Each list holds one GL_QUADS, or for a tile two GL_TRIANGLES, of glTexCoord2f/glVertex2i pairs
// and nothing else: the caller binds the texture, sets the colour and places it.
#include "gfx/quad_lists.h"

#include <GL/gl.h>

#include <initializer_list>

void CompileQuad(unsigned int list, const QuadCorner (&corners)[4]) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    for (const QuadCorner& c : corners) {
        glTexCoord2f(c.s, c.t);
        glVertex2i(c.x, c.y);
    }
    glEnd();
    glEndList();
}

unsigned int BuildQuadPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const GLuint first = glGenLists(2);
    CompileQuad(first, {{0, 0, x1, y1}, {1, 0, x2, y1}, {1, 1, x2, y2}, {0, 1, x1, y2}});
    // Mirroring swaps s only; vertex order and winding stay the same.
    CompileQuad(first + 1, {{1, 0, x1, y1}, {0, 0, x2, y1}, {0, 1, x2, y2}, {1, 1, x1, y2}});
    return first;
}

unsigned int BuildSingleQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const GLuint list = glGenLists(1);
    CompileQuad(list, {{0, 1, x1, y1}, {1, 1, x2, y1}, {1, 0, x2, y2}, {0, 0, x1, y2}});
    return list;
}

namespace {

// The quad as two triangles, the second sharing the first's first and last corners. llvmpipe
// takes such a pair for one rectangle, which it may draw on its fast path; a quad on the screen
// it always draws as two triangles.
void CompileTrianglePair(unsigned int list, const QuadCorner (&corners)[4]) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        glTexCoord2f(corners[corner].s, corners[corner].t);
        glVertex2i(corners[corner].x, corners[corner].y);
    }
    glEnd();
    glEndList();
}

}  // namespace

unsigned int BuildTileLists(int32_t columns, int32_t rows) {
    const GLuint first = glGenLists(columns * rows);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            const GLint x = 512 * j, y = 512 * i;
            CompileTrianglePair(first + i * columns + j,
                                {{0, 1, x, y}, {1, 1, x + 512, y}, {1, 0, x + 512, y + 512}, {0, 0, x, y + 512}});
        }
    }
    return first;
}
