// FreeType renders each glyph; the bitmaps are laid side by side along the pen's advance.
#include "tools/glyph_rasterizer.h"

#include <algorithm>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

// Holds one font face at a fixed pixel size and turns strings into coverage masks. If the font
// fails to open, no face is kept and text returns an empty mask. Otherwise text copies each
// glyph's bitmap while growing a bounding box, then draws the copies into a mask of that size,
// whose origin is the pen's start on the baseline.
GlyphRasterizer::GlyphRasterizer(const std::string& fontPath, int pixelSize) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return;
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    face_ = face;
}

GlyphRasterizer::~GlyphRasterizer() {
    // The face belongs to the library, so it is released first.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Mask GlyphRasterizer::text(const std::string& text, int letterSpacing) const {
    if (!face_) return Mask();
    FT_Face face = static_cast<FT_Face>(face_);
    struct Placed {
        int left, top, width, rows;
        std::vector<unsigned char> bits;
    };
    std::vector<Placed> glyphs;
    // Starting from 0..1 keeps the pen's start inside the box and the mask at least 1 x 1, even
    // for empty text.
    int pen = 0, minX = 0, maxX = 1, minY = 0, maxY = 1;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        Placed p{pen + g->bitmap_left,
                 g->bitmap_top,
                 static_cast<int>(g->bitmap.width),
                 static_cast<int>(g->bitmap.rows),
                 {}};
        for (int r = 0; r < p.rows; ++r) {
            const unsigned char* src = g->bitmap.buffer + r * g->bitmap.pitch;
            // The next load overwrites the glyph slot, so the pixels are copied, without any
            // padding in pitch.
            p.bits.insert(p.bits.end(), src, src + p.width);
        }
        minX = std::min(minX, p.left);
        maxX = std::max(maxX, p.left + p.width);
        minY = std::min(minY, p.top - p.rows);
        maxY = std::max(maxY, p.top);
        // Advances are in 1/64 pixel: 650 becomes 10.
        pen += static_cast<int>(g->advance.x >> 6) + letterSpacing;
        glyphs.push_back(std::move(p));
    }
    Mask mask(maxX - minX, maxY - minY);
    mask.originX = -minX;
    mask.originY = -minY;
    for (const Placed& p : glyphs) {
        for (int r = 0; r < p.rows; ++r) {
            // With top 9 and minY -3, bitmap row 0 lands on mask row 11.
            int y = p.top - 1 - r - minY;  // FreeType rows run downwards
            for (int c = 0; c < p.width; ++c) {
                int x = p.left + c - minX;
                float v = p.bits[static_cast<size_t>(r) * p.width + c] / 255.0f;
                // Where glyphs overlap, the stronger coverage wins.
                mask.set(x, y, std::max(mask.at(x, y), v));
            }
        }
    }
    return mask;
}
