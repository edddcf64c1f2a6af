// The title menu's pictures: the glow leaves everything but the button face alone, the
// buttons carry their labels on the face, and the background keeps its title clear of the
// buttons and darkens towards them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/tools/asset_picture.h"

namespace {
using assettest::Channel;
using assettest::ImagePtr;
using assettest::Load;

int Luma(const Image& img, int x, int rowFromTop) {
    return (Channel(img, x, rowFromTop, 0) * 299 + Channel(img, x, rowFromTop, 1) * 587 +
            Channel(img, x, rowFromTop, 2) * 114) /
           1000;
}

// The clickable face: pixels 8..248 across, 7..57 from the bottom; JPEG rows run top first.
bool OnFace(int x, int rowFromTop) {
    int fromBottom = 63 - rowFromTop;
    return x >= 8 && x <= 248 && fromBottom >= 7 && fromBottom <= 57;
}

TEST(MenuPictures, GlowIsMidGreyAwayFromTheFaceAndBrighterOnIt) {
    ImagePtr glow = Load("pic/GUI/btnglow.jpg");
    ASSERT_NE(glow, nullptr);
    int faceBright = 0, face = 0;
    for (int row = 0; row < 64; ++row) {
        for (int x = 0; x < 256; ++x) {
            // Six pixels or more beyond the face: the rim's light has faded out there.
            bool away = x <= 2 || x >= 254 || row <= 0 || row >= 63;
            if (away) {
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(Channel(*glow, x, row, c), 128, 4) << x << "," << row;
            }
            if (OnFace(x, row) && x > 20 && x < 236 && row > 12 && row < 50) {
                ++face;
                faceBright += Luma(*glow, x, row) > 165;
            }
        }
    }
    EXPECT_EQ(faceBright, face) << "the whole face lights up";
}

TEST(MenuPictures, ButtonsShowTheirLabelOnTheFace) {
    ImagePtr newButton = Load("pic/GUI/btnnew.jpg"), exitButton = Load("pic/GUI/btnexit.jpg");
    ASSERT_NE(newButton, nullptr);
    ASSERT_NE(exitButton, nullptr);
    int differ = 0;
    for (const Image* b : {newButton.get(), exitButton.get()}) {
        int ink = 0;
        for (int row = 0; row < 64; ++row)
            for (int x = 0; x < 256; ++x) ink += OnFace(x, row) && Luma(*b, x, row) > 200;
        EXPECT_GT(ink, 150) << "label ink on the face";
    }
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 256; ++x) differ += std::abs(Luma(*newButton, x, row) - Luma(*exitButton, x, row)) > 60;
    EXPECT_GT(differ, 100) << "the two labels differ";
}

// A button's outer band, beyond its rim, shows what the screen shows behind the picture: the
// background left of x 600, black from there on. New's picture starts at screen (412, 473),
// Exit's at (522, 363); both reach across x 600.
TEST(MenuPictures, ButtonSurroundMatchesWhatLiesBehind) {
    ImagePtr back = Load("pic/back/menuback.jpg");
    ASSERT_NE(back, nullptr);
    struct Case {
        const char* path;
        int left, bottom;
    };
    for (const Case& c : {Case{"pic/GUI/btnnew.jpg", 412, 473}, Case{"pic/GUI/btnexit.jpg", 522, 363}}) {
        SCOPED_TRACE(c.path);
        ImagePtr button = Load(c.path);
        ASSERT_NE(button, nullptr);
        double overBack = 0, overStrip = 0;
        int backCount = 0, stripCount = 0;
        for (int row = 0; row < 64; ++row) {
            for (int x = 0; x < 256; ++x) {
                if (!(x < 3 || x > 252 || row < 3 || row > 60)) continue;
                const int screenX = c.left + x, screenY = c.bottom + (63 - row);  // y up
                if (screenX < 600) {
                    const int bx = screenX * 512 / 600, brow = (599 - screenY) * 512 / 600;
                    for (int ch = 0; ch < 3; ++ch)
                        overBack += std::abs(Channel(*button, x, row, ch) - Channel(*back, bx, brow, ch));
                    ++backCount;
                } else {
                    overStrip += Luma(*button, x, row);
                    ++stripCount;
                }
            }
        }
        ASSERT_GT(backCount, 0);
        ASSERT_GT(stripCount, 0);
        EXPECT_LT(overBack / (3 * backCount), 2.5) << "mean difference from the background behind";
        EXPECT_LT(overStrip / stripCount, 2.0) << "mean brightness over the black strip";
    }
}

// menuback.jpg covers screen x 0..600 and y 0..600 (512 pixels each way). The buttons
// stand at x 412..668, y 473..537 (New) and x 522..778, y 363..427 (Exit).
TEST(MenuPictures, TitleStaysClearOfTheButtonsAndTheRightIsDarker) {
    ImagePtr back = Load("pic/back/menuback.jpg");
    ASSERT_NE(back, nullptr);
    auto px = [](int screen) { return screen * 512 / 600; };
    auto rowOf = [](int screenY) { return (600 - screenY) * 512 / 600; };
    int titleInk = 0, underButtons = 0;
    for (int y = rowOf(600); y < rowOf(470); ++y) {
        for (int x = 0; x < 512; ++x) {
            bool warm = Luma(*back, x, y) > 150 && Channel(*back, x, y, 0) > Channel(*back, x, y, 2) + 60;
            if (!warm) continue;
            if (x < px(400)) ++titleInk;
            if (x >= px(412) && y >= rowOf(537) && y <= rowOf(473)) ++underButtons;
        }
    }
    EXPECT_GT(titleInk, 3000) << "a bright title at the top left";
    EXPECT_EQ(underButtons, 0);
    double left = 0, right = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 150; ++x) left += Luma(*back, x + 60, y);
        for (int x = 0; x < 150; ++x) right += Luma(*back, x + 362, y);
    }
    EXPECT_LT(right, 0.6 * left);
}
}  // namespace
