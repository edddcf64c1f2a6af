// Pixel centres are at i + 0.5. Under bilinear filtering the pixel centred at c reads texels
// floor(u) and floor(u) + 1 of u = (c - origin) / size * texels - 0.5; it can show only when one
// of them lies in the texels a..b that show, that is when a - 1 <= u < b + 1.
#include "gfx/trim_scissor.h"

#include <cmath>

namespace {

// The pixels [first, end) whose centres read a texel in a..b, and one more on each side.
void PixelRange(double origin, double pixelsPerTexel, int32_t a, int32_t b, int32_t* first, int32_t* end) {
    *first = static_cast<int32_t>(std::ceil(origin + (a - 0.5) * pixelsPerTexel - 0.5)) - 1;
    *end = static_cast<int32_t>(std::ceil(origin + (b + 1.5) * pixelsPerTexel - 0.5)) + 1;
}

}  // namespace

TrimResult TrimScissor(const AlphaBounds& alpha, const WindowQuad& quad, ScissorBox* box) {
    if (!alpha.known() || !(quad.width > 0) || !(quad.height > 0)) return TrimResult::kWhole;
    // Far beyond any window the box would overflow its ints; such a quad is drawn as it is.
    const double reach = 1 << 24;
    if (!(std::fabs(quad.left) < reach && std::fabs(quad.bottom) < reach && quad.width < reach &&
          quad.height < reach)) {
        return TrimResult::kWhole;
    }
    if (!alpha.shows()) return TrimResult::kNothing;
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    PixelRange(quad.left, quad.width / alpha.width(), alpha.left(), alpha.right(), &x0, &x1);
    PixelRange(quad.bottom, quad.height / alpha.height(), alpha.firstRow(), alpha.lastRow(), &y0, &y1);
    *box = ScissorBox{x0, y0, x1 - x0, y1 - y0};
    return TrimResult::kBox;
}
