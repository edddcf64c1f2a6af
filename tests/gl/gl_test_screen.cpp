// Reading what the window shows. Kept apart from the tests: Xlib's macros clash with GoogleTest.
#include <GL/glx.h>
#include <X11/Xutil.h>

#include "gl_test.h"

namespace gltest {

namespace {
int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}
}  // namespace

Rgb ReadScreenPixel(int x, int y) {
    // glReadPixels from GL_FRONT gives black under Mesa's software renderer, so ask the X server.
    glFinish();
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    XImage* image = XGetImage(display, glXGetCurrentDrawable(), x, 599 - y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {-1, -1, -1};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const Rgb rgb{Channel(pixel, image->red_mask), Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask)};
    XDestroyImage(image);
    return rgb;
}

}  // namespace gltest
