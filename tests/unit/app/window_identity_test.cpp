// _NET_WM_ICON wants width, height, then 0xAARRGGBB pixels from the top row down.
#include "app/window_identity.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowIdentityTest, NetWmIconPacksArgbTopRowFirst) {
    // Two rows of two RGBA pixels; the first stored row is the bottom one.
    const unsigned char pixels[] = {
        0x10, 0x20, 0x30, 0x40, 0x11, 0x21, 0x31, 0x41,  // bottom
        0xA0, 0xB0, 0xC0, 0xFF, 0x01, 0x02, 0x03, 0x00,  // top
    };
    EXPECT_EQ(NetWmIcon(2, 2, 4, pixels, true),
              (std::vector<unsigned long>{2, 2, 0xFFA0B0C0, 0x00010203, 0x40102030, 0x41112131}));
    EXPECT_EQ(NetWmIcon(2, 2, 4, pixels, false),
              (std::vector<unsigned long>{2, 2, 0x40102030, 0x41112131, 0xFFA0B0C0, 0x00010203}));
}

TEST(WindowIdentityTest, NoIconFromPicturesItCannotUse) {
    const unsigned char rgb[12] = {};
    EXPECT_TRUE(NetWmIcon(2, 2, 3, rgb, true).empty());
    EXPECT_TRUE(NetWmIcon(0, 2, 4, rgb, true).empty());
    EXPECT_TRUE(NetWmIcon(2, 2, 4, nullptr, true).empty());
}

}  // namespace
