// Renders text to coverage masks with FreeType.
#pragma once
#include <string>

#include "tools/mask.h"

class GlyphRasterizer {
public:
    // A font file and its size in pixels per em.
    GlyphRasterizer(const std::string& fontPath, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // False when FreeType or the font could not be opened.
    bool ok() const { return face_ != nullptr; }
    // One line of text; the mask's origin marks the pen start on the baseline.
    // Letter spacing is added between glyphs, in pixels.
    Mask text(const std::string& text, int letterSpacing = 0) const;

private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;  // FT_Face
};
