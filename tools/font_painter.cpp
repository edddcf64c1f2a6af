#include "tools/font_painter.h"

#include <algorithm>

#include "tools/glyph_rasterizer.h"

Canvas FontPainter::paint(const std::string& fontPath) {
    Canvas c(kSize, kSize);
    GlyphRasterizer raster(fontPath, 13);
    if (!raster.ok()) return c;
    for (int code = 33; code < 127; ++code) {
        Mask glyph = raster.text(std::string(1, static_cast<char>(code)));
        Mask outline = glyph.dilated(1.0f);
        int col = code % 16, row = code / 16;
        int cellLeft = col * kCell;
        int cellBottom = kSize - (row + 1) * kCell;  // rows count from the top of the picture
        // Centre the ink horizontally within the advance, baseline 4 above the cell bottom.
        int inkWidth = outline.width();
        int x = cellLeft + outline.originX + std::max(0, (kInkWidth - inkWidth) / 2);
        int y = cellBottom + 4;
        c.stamp(outline, x, y, [](float, float) { return Color(0.05f, 0.03f, 0.03f, 0.95f); });
        c.stamp(glyph, x, y, [](float, float) { return Color(1, 1, 1, 1); });
    }
    return c;
}
