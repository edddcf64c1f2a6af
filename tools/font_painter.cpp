// Each printable code rasterised at the largest size whose outline fits its cell, outline stamped first.
#include "tools/font_painter.h"

#include <memory>
#include <vector>

#include "tools/glyph_rasterizer.h"

namespace {
constexpr int kBaseline = 4;  // pixels above the cell's bottom
constexpr int kInkRows = 14;  // rows 1..14 of the cell; the edge rows stay clear
}  // namespace

Canvas FontPainter::paint(const std::string& fontPath) {
    Canvas c(kSize, kSize);
    // The usual size, and smaller ones for the few glyphs too wide or tall for a cell.
    std::vector<std::unique_ptr<GlyphRasterizer>> sizes;
    for (int px : {13, 12, 11, 10}) sizes.push_back(std::make_unique<GlyphRasterizer>(fontPath, px));
    if (!sizes.front()->ok()) return c;
    for (int code = 33; code < 127; ++code) {
        Mask glyph, outline;
        for (const auto& raster : sizes) {
            glyph = raster->text(std::string(1, static_cast<char>(code))).trimmed();
            outline = glyph.dilated(1.0f);
            if (outline.width() <= kInkWidth && outline.height() <= kInkRows) break;
        }
        int cellLeft = (code % 16) * kCell;
        int cellBottom = kSize - (code / 16 + 1) * kCell;  // cell rows count from the top
        int x = cellLeft + outline.originX + (kInkWidth - outline.width()) / 2;
        int y = cellBottom + kBaseline;
        int inkBottom = y - outline.originY, inkTop = inkBottom + outline.height() - 1;
        if (inkTop > cellBottom + kInkRows) y -= inkTop - (cellBottom + kInkRows);
        if (inkBottom < cellBottom + 1) y += cellBottom + 1 - inkBottom;
        c.stamp(outline, x, y, Color(0.05f, 0.03f, 0.03f, 0.95f));
        c.stamp(glyph, x, y, Color(1, 1, 1, 1));
    }
    return c;
}
