// The scissor box that keeps a textured quad to the part of the window its picture can change.
#pragma once
#include <cstdint>

#include "gfx/alpha_bounds.h"

// A glScissor rectangle in window pixels.
struct ScissorBox {
    int32_t x, y, width, height;
};

// A quad in window coordinates whose texture spans it once: s = 0 at left, t = 0 (the picture's
// first row) at bottom, both rising with x and y.
struct WindowQuad {
    double left, bottom, width, height;
};

enum class TrimResult {
    kWhole,  // nothing known: draw the quad unscissored
    kNothing,  // the picture is transparent throughout: the quad changes no pixel
    kBox,  // draw it scissored to the box
};

// Outside the box every pixel of the quad samples (nearest, or bilinear clamped to a transparent
// border) only texels of alpha 0, so under blending or alpha test it keeps its colour. The box
// has a pixel to spare on every side, more than the vertex arithmetic can stray.
TrimResult TrimScissor(const AlphaBounds& alpha, const WindowQuad& quad, ScissorBox* box);
