// The desktop icons as libpng reads them back: each hicolor size square RGBA, clear in the
// rounded corners, opaque inside, with the flame's warm light in it; and the window icon the
// same design as the 64 px PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tests/tools/asset_picture.h"
#include "tools/icon_painter.h"

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // top row first
    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

Rgba ReadPng(const std::string& path) {
    Rgba out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return Rgba{};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

TEST(Icons, EverySizeIsASquareTileWithTheFlameInIt) {
    for (int size : IconPainter::kSizes) {
        const std::string px = std::to_string(size);
        const std::string path = "icons/hicolor/" + px + "x" + px + "/apps/velmor.png";
        SCOPED_TRACE(path);
        const Rgba icon = ReadPng(path);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.at(x, y)[3], 0) << "corner " << x << "," << y;
        EXPECT_EQ(icon.at(size / 4, size / 2)[3], 255) << "inside the tile";
        int warm = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const unsigned char* p = icon.at(x, y);
                if (p[0] > 200 && p[1] > 100 && p[2] < p[1] && p[3] == 255) ++warm;
            }
        // The flame covers roughly a sixth of the tile at every size.
        EXPECT_GT(warm, size * size / 12);
        EXPECT_LT(warm, size * size / 3);
    }
}

TEST(Icons, WindowIconIsTheSixtyFourPixelDesign) {
    const Rgba png = ReadPng("icons/hicolor/64x64/apps/velmor.png");
    const assettest::ImagePtr tga = assettest::Load("pic/GUI/icon.tga");
    ASSERT_EQ(png.width, 64);
    ASSERT_NE(tga, nullptr);
    ASSERT_EQ(tga->components, 4);
    int far = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 4; ++c) {
                // The TGA is stored bottom row first.
                const int d = png.at(x, y)[c] - assettest::Channel(*tga, x, 63 - y, c);
                if (d > 1 || d < -1) ++far;
            }
    EXPECT_EQ(far, 0);
}

}  // namespace
