// Each list holds one GL_QUADS, or for a tile two GL_TRIANGLES, of glTexCoord2f/glVertex2i pairs
// and nothing else: the caller binds the texture, sets the colour and places it.
#include "gfx/quad_lists.h"

#include <GL/gl.h>

#include <initializer_list>

#include "platform/display_lists.h"

void CompileQuad(unsigned int list, const QuadCorner (&corners)[4]) {
    NewList(list);
    ListBegin(GL_QUADS);
    for (const QuadCorner& c : corners) {
        ListTexCoord(c.s, c.t);
        ListVertex(c.x, c.y);
    }
    ListEnd();
    EndList();
}

unsigned int BuildQuadPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const GLuint first = GenLists(2);
    CompileQuad(first, {{0, 0, x1, y1}, {1, 0, x2, y1}, {1, 1, x2, y2}, {0, 1, x1, y2}});
    // Mirroring swaps s only; vertex order and winding stay the same.
    CompileQuad(first + 1, {{1, 0, x1, y1}, {0, 0, x2, y1}, {0, 1, x2, y2}, {1, 1, x1, y2}});
    return first;
}

unsigned int BuildSingleQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const GLuint list = GenLists(1);
    CompileQuad(list, {{0, 1, x1, y1}, {1, 1, x2, y1}, {1, 0, x2, y2}, {0, 0, x1, y2}});
    return list;
}

namespace {

// The quad as two triangles, the second sharing the first's first and last corners. llvmpipe
// takes such a pair for one rectangle, which it may draw on its fast path; a quad on the screen
// it always draws as two triangles.
void CompileTrianglePair(unsigned int list, const QuadCorner (&corners)[4]) {
    NewList(list);
    ListBegin(GL_TRIANGLES);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        ListTexCoord(corners[corner].s, corners[corner].t);
        ListVertex(corners[corner].x, corners[corner].y);
    }
    ListEnd();
    EndList();
}

}  // namespace

unsigned int BuildTileLists(int32_t columns, int32_t rows) {
    const GLuint first = GenLists(columns * rows);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            const GLint x = 512 * j, y = 512 * i;
            CompileTrianglePair(first + i * columns + j,
                                {{0, 1, x, y}, {1, 1, x + 512, y}, {1, 0, x + 512, y + 512}, {0, 0, x, y + 512}});
        }
    }
    return first;
}
