// LoadBMP on BMP files written byte by byte here.
#include "gfx/bmp_reader.h"

#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using ImagePtr = std::unique_ptr<Image, void (*)(Image*)>;
using testpictures::Bmp;
using testpictures::operator+;

// 3 x 2: bottom row red, green, blue; top row white, black, grey. Stored B, G, R, padded to 12 bytes.
const Bytes kBottomStored = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
const Bytes kTopStored = {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
const Bytes kBottomRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255};
const Bytes kTopRgb = {255, 255, 255, 0, 0, 0, 128, 128, 128};

TEST(BmpReaderTest, RowsComeOutBottomFirstAsRgb) {
    imagetest::TempDir dir;
    // Palette entries are B, G, R, 0; indices 0 and 1 on the bottom row, 2 and 0 on top.
    const Bytes palette = {0, 0, 255, 0, 255, 0, 0, 0, 10, 20, 30, 0};
    struct Case { const char* name; Bytes file; int width; Bytes pixels; };
    const Case cases[] = {
        {"24-bit, stored bottom row first", Bmp(3, 2, 24, {}, kBottomStored + kTopStored), 3,
         kBottomRgb + kTopRgb},
        {"24-bit, stored top row first", Bmp(3, -2, 24, {}, kTopStored + kBottomStored), 3,
         kBottomRgb + kTopRgb},
        {"8-bit palette", Bmp(2, 2, 8, palette, {0, 1, 0, 0, 2, 0, 0, 0}), 2,
         {255, 0, 0, 0, 0, 255, 30, 20, 10, 255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("pic.bmp", c.file);
        ImagePtr image(LoadBMP(path.c_str()), DestroyImage);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->components, 3);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(Bytes(image->pixels, image->pixels + c.pixels.size()), c.pixels);
    }
}

TEST(BmpReaderTest, FailuresGiveNoImage) {
    imagetest::TempDir dir;
    const std::string missing = dir.path("none.bmp");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadBMP(missing.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to load BMP File!: " + missing + "\n");

    // A file that opens but is no BMP is the platform reader's to refuse; our line is not printed.
    const std::string junk = dir.write("junk.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadBMP(junk.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
