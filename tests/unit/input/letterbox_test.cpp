// The letterboxed picture in windows of several shapes, and pointer positions mapped back.
#include "input/letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(Letterbox, FitsAndCentres) {
    struct Case {
        int w, h;
        Letterbox box;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},       {1280, 1024, {0, 32, 1280, 960}},  // bars above and below
        {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {1600, 1200, {0, 0, 1600, 1200}},   {801, 600, {0, 0, 800, 600}},  // the odd pixel goes to the right-hand bar
        {0, 0, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const Letterbox box = FitLetterbox(c.w, c.h);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.width, c.box.width);
        EXPECT_EQ(box.height, c.box.height);
    }
}

TEST(Letterbox, PointerMapsBackToViewPixels) {
    struct Case {
        int w, h, x, y;  // window size; pointer in window pixels, y from the top
        int vx, vy;  // the same point in the 800 x 600 view, y from the top
    };
    const Case cases[] = {
        {800, 600, 540, 95, 540, 95},
        {1280, 1024, 864, 184, 540, 95},  // the middle of New, scaled by 1.6 below a 32-row bar
        {1280, 1024, 0, 32, 0, 0},  // the picture's top left corner
        {1280, 1024, 1279, 991, 799, 599},  // its bottom right pixel
        {1280, 1024, 640, 10, 400, -14},  // on the top bar: above the view, never on its edge
        {1920, 1080, 240 + 756, 180, 420, 100},  // New's left edge behind a side bar, scale 1.8
        {1920, 1080, 100, 500, -78, 277},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.x << ", " << c.y);
        int x = c.x, y = c.y;
        WindowToView(FitLetterbox(c.w, c.h), c.h, &x, &y);
        EXPECT_EQ(x, c.vx);
        EXPECT_EQ(y, c.vy);
    }
}

}  // namespace
