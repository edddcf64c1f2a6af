// LoadBMP on BMP files written byte by byte here.
#include "gfx/bmp_reader.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using ImagePtr = std::unique_ptr<Image, void (*)(Image*)>;

void Put32(Bytes* b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b->push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(Bytes* b, uint16_t v) {
    b->push_back(static_cast<unsigned char>(v));
    b->push_back(static_cast<unsigned char>(v >> 8));
}

// A BMP with the given stored rows (already padded to 4 bytes), palette and height sign.
Bytes Bmp(int width, int height, int bits, const Bytes& palette, const Bytes& rows) {
    Bytes b = {'B', 'M'};
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    Put32(&b, offset + static_cast<uint32_t>(rows.size()));
    Put32(&b, 0);
    Put32(&b, offset);
    Put32(&b, 40);
    Put32(&b, static_cast<uint32_t>(width));
    Put32(&b, static_cast<uint32_t>(height));
    Put16(&b, 1);
    Put16(&b, static_cast<uint16_t>(bits));
    Put32(&b, 0);  // no compression
    Put32(&b, static_cast<uint32_t>(rows.size()));
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, static_cast<uint32_t>(palette.size() / 4));
    Put32(&b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// 3 x 2: bottom row red, green, blue; top row white, black, grey. Stored B, G, R, padded to 12 bytes.
const Bytes kBottomStored = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
const Bytes kTopStored = {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
const Bytes kBottomRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255};
const Bytes kTopRgb = {255, 255, 255, 0, 0, 0, 128, 128, 128};

Bytes Cat(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

TEST(BmpReaderTest, RowsComeOutBottomFirstAsRgb) {
    imagetest::TempDir dir;
    // Palette entries are B, G, R, 0; indices 0 and 1 on the bottom row, 2 and 0 on top.
    const Bytes palette = {0, 0, 255, 0, 255, 0, 0, 0, 10, 20, 30, 0};
    struct Case { const char* name; Bytes file; int width; Bytes pixels; };
    const Case cases[] = {
        {"24-bit, stored bottom row first", Bmp(3, 2, 24, {}, Cat(kBottomStored, kTopStored)), 3,
         Cat(kBottomRgb, kTopRgb)},
        {"24-bit, stored top row first", Bmp(3, -2, 24, {}, Cat(kTopStored, kBottomStored)), 3,
         Cat(kBottomRgb, kTopRgb)},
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
