// Display lists of single textured quads: the level's background tiles, the play state's
// normal/mirrored quad pairs and the menu's single quads. Every quad is wound counter-clockwise
// with y up, starting at its lower-left corner, so back-face culling keeps it.
#pragma once
#include <cstdint>

// One corner of a quad: texture coordinates, then the vertex.
struct QuadCorner {
    float s, t;
    int32_t x, y;
};

// Compiles list as one GL_QUADS of four glTexCoord2f/glVertex2i pairs, corners in drawing order
// (lower left, lower right, upper right, upper left). The other builders, and the font's glyphs,
// are made of this.
void CompileQuad(unsigned int list, const QuadCorner (&corners)[4]);

// Two consecutive lists over (x1, y1)-(x2, y2); returns the first. First + 0 maps the texture with
// t = 0 at the bottom (TGA rows as stored), first + 1 is the same picture mirrored left-right.
unsigned int BuildQuadPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// One list over (x1, y1)-(x2, y2) with the texture's first row along the top edge (JPEG rows).
unsigned int BuildSingleQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// columns x rows consecutive lists of 512 x 512 world squares; returns the first. Tile (row i,
// column j) is first + i * columns + j and covers (512 j, 512 i)-(512 j + 512, 512 i + 512);
// row 0 is the bottom row. Textures are JPEG tiles, first row at the top. Each square is two
// triangles over the same corners, in the same winding, rather than a GL_QUADS.
unsigned int BuildTileLists(int32_t columns, int32_t rows);
