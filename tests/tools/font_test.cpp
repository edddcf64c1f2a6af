// The font picture: a glyph for every printable ASCII code, white over a dark outline,
// inside its 16 x 16 cell and narrow enough for the game's advance of 10.
#include <gtest/gtest.h>

#include "tests/tools/asset_picture.h"

namespace {
using assettest::Channel;

class FontPicture : public ::testing::Test {
protected:
    void SetUp() override {
        img_ = assettest::Load("pic/GUI/font00.tga");
        ASSERT_NE(img_, nullptr);
        ASSERT_EQ(img_->components, 4);
    }
    // Stored rows run top first, so cell row code / 16 starts at stored row 16 * (code / 16).
    int alpha(int code, int cx, int cy) const {
        return Channel(*img_, (code % 16) * 16 + cx, (code / 16) * 16 + cy, 3);
    }
    int inkInRow(int code, int cy) const {
        int n = 0;
        for (int cx = 0; cx < 16; ++cx) n += alpha(code, cx, cy) > 0;
        return n;
    }
    assettest::ImagePtr img_;
};

TEST_F(FontPicture, PrintableGlyphsHaveInkInsideTheirCell) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        int ink = 0, white = 0, outside = 0;
        for (int cy = 0; cy < 16; ++cy) {
            for (int cx = 0; cx < 16; ++cx) {
                int a = alpha(code, cx, cy);
                if (a == 0) continue;
                ++ink;
                // Ink must leave the cell's edge rows free and stay within the advance.
                if (cx > 11 || cy == 0 || cy == 15) ++outside;
                int x = (code % 16) * 16 + cx, y = (code / 16) * 16 + cy;
                if (a > 200 && Channel(*img_, x, y, 0) > 200 && Channel(*img_, x, y, 2) > 200) ++white;
            }
        }
        bool printable = code > 32 && code < 127;
        if (printable) {
            EXPECT_GT(white, 0) << "no white ink";
            EXPECT_GT(ink, white) << "no outline";
            EXPECT_EQ(outside, 0);
        } else {
            EXPECT_EQ(ink, 0) << "non-printable cells stay empty";
        }
    }
}

// The game shows the first stored row at the top of each cell: a T's bar and an
// underscore's line must sit at opposite ends.
TEST_F(FontPicture, GlyphsAreUprightInStoredOrder) {
    auto busiestRow = [&](int code) {
        int best = 0, row = -1;
        for (int cy = 0; cy < 16; ++cy)
            if (inkInRow(code, cy) > best) best = inkInRow(code, cy), row = cy;
        return row;
    };
    EXPECT_LT(busiestRow('T'), 7);
    EXPECT_GT(busiestRow('_'), 9);
    // Descenders hang below the baseline that capitals stand on.
    auto lowestInk = [&](int code) {
        int low = -1;
        for (int cy = 0; cy < 16; ++cy)
            if (inkInRow(code, cy) > 0) low = cy;
        return low;
    };
    EXPECT_GT(lowestInk('g'), lowestInk('H'));
    EXPECT_EQ(lowestInk('a'), lowestInk('H'));
}
}  // namespace
