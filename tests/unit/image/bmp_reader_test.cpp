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
    struct Case {
        const char* name;
        Bytes file;
        int width;
        Bytes pixels;
    };
    const Case cases[] = {
        {"24-bit, stored bottom row first", Bmp(3, 2, 24, {}, kBottomStored + kTopStored), 3, kBottomRgb + kTopRgb},
        {"24-bit, stored top row first", Bmp(3, -2, 24, {}, kTopStored + kBottomStored), 3, kBottomRgb + kTopRgb},
        {"8-bit palette",
         Bmp(2, 2, 8, palette, {0, 1, 0, 0, 2, 0, 0, 0}),
         2,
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

// A 2 x 2 24-bit file with one header field rewritten: offset, size in bytes, value.
Bytes Patched(size_t at, int bytes, uint32_t value) {
    Bytes file = Bmp(2, 2, 24, {}, Bytes(16, 7));
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<unsigned char>(value >> (8 * i));
    return file;
}

TEST(BmpReaderTest, HeadersSdlCannotReadSafelyAreRefusedBeforeItSeesThem) {
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        // SDL 1.2 built a surface of this depth and crashed converting it.
        {"1025 bits per pixel", Patched(28, 2, 1025)},
        {"4097 bits per pixel", Patched(28, 2, 4097)},
        {"2 bits per pixel", Patched(28, 2, 2)},
        {"15 bits per pixel", Patched(28, 2, 15)},
        {"two planes", Patched(26, 2, 2)},
        {"run-length compression", Patched(30, 4, 1)},
        {"bit fields on 24 bits", Patched(30, 4, 3)},
        {"unknown info header size", Patched(14, 4, 41)},
        {"not BM", Patched(0, 1, 'X')},
        {"width 0", Patched(18, 4, 0)},
        {"height 0", Patched(22, 4, 0)},
        {"negative width", Patched(18, 4, static_cast<uint32_t>(-2))},
        {"wider than any texture", Patched(18, 4, 16385)},
        {"rows past the end of the file", Patched(22, 4, 3)},
        {"pixels offset past the end", Patched(10, 4, 1000)},
        {"pixels offset inside the header", Patched(10, 4, 20)},
        {"more palette entries than 8 bits have", Bmp(2, 2, 8, Bytes(257 * 4, 1), Bytes(8, 0))},
        {"cut inside the info header",
         [] {
             Bytes file = Patched(0, 0, 0);
             file.resize(30);
             return file;
         }()},
    };
    imagetest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("bad.bmp", c.file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadBMP(path.c_str()), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(BmpReaderTest, OtherHeaderFormsStillLoad) {
    // OS/2's 12-byte core header: 16-bit sizes, no compression field.
    Bytes core = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 24, 0};
    core = core + Bytes{30, 20, 10, 0};
    // Bit fields on 32 bits, the masks after a 40-byte header: red in the lowest byte, unlike the default.
    Bytes fields = Bmp(1, 1, 32, {}, {});
    fields[30] = 3;
    fields[10] = 54 + 12;
    fields = fields + Bytes{0xff, 0, 0, 0, 0, 0xff, 0, 0, 0, 0, 0xff, 0} + Bytes{10, 20, 30, 0};
    struct Case {
        const char* name;
        Bytes file;
        Bytes rgb;
    };
    const Case cases[] = {
        {"12-byte core header", core, {10, 20, 30}},
        {"32-bit bit fields", fields, {10, 20, 30}},
    };
    imagetest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePtr image(LoadBMP(dir.write("ok.bmp", c.file).c_str()), DestroyImage);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 1);
        EXPECT_EQ(image->height, 1);
        EXPECT_EQ(Bytes(image->pixels, image->pixels + 3), c.rgb);
    }
}

}  // namespace
