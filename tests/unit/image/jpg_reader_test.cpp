// LoadJPG and DecodeJPG on pictures compressed here with libjpeg.
#include "gfx/jpg_reader.h"

#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using ImagePtr = std::unique_ptr<Image, void (*)(Image*)>;
using testpictures::Jpeg;

// High quality, so flat areas come back within a few levels.
constexpr int kQuality = 95;

// 512 x 512 in four flat quadrants: red top left, green top right, blue bottom left, white bottom right.
Bytes Quadrants() {
    Bytes rows(512 * 512 * 3);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            unsigned char* p = &rows[(static_cast<size_t>(y) * 512 + x) * 3];
            const bool top = y < 256, left = x < 256;
            p[0] = (top && left) || (!top && !left) ? 255 : 0;
            p[1] = (top && !left) || (!top && !left) ? 255 : 0;
            p[2] = !top ? 255 : 0;
        }
    }
    return rows;
}

std::array<int, 3> At(const Image& image, int x, int y) {
    const unsigned char* p = image.pixels + (static_cast<size_t>(y) * image.width + x) * image.components;
    return {p[0], p[1], p[2]};
}

void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 8) << "channel " << c;
}

class JpgReaderTest : public testing::Test {
protected:
    ImagePtr load(const std::string& path, std::string* err = nullptr) {
        testing::internal::CaptureStderr();
        ImagePtr image(LoadJPG(path.c_str()), DestroyImage);
        const std::string text = testing::internal::GetCapturedStderr();
        if (err) *err = text; else EXPECT_EQ(text, "");
        return image;
    }
    imagetest::TempDir dir_;
};

TEST_F(JpgReaderTest, ColourPictureComesOutTopRowFirst) {
    ImagePtr image = load(dir_.write("quad.jpg", Jpeg(512, 512, 3, Quadrants(), kQuality)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->components, 3);
    EXPECT_EQ(image->width, 512);
    EXPECT_EQ(image->height, 512);
    ExpectNear(At(*image, 10, 0), {255, 0, 0});
    ExpectNear(At(*image, 500, 10), {0, 255, 0});
    ExpectNear(At(*image, 10, 511), {0, 0, 255});
    ExpectNear(At(*image, 500, 500), {255, 255, 255});
}

TEST_F(JpgReaderTest, GreyPictureKeepsOneComponentAndItsShape) {
    // 13 x 7 with a bright top row, so a picture delivered bottom row first shows.
    Bytes rows(13 * 7, 40);
    for (int x = 0; x < 13; ++x) rows[x] = 200;
    ImagePtr image = load(dir_.write("grey.jpg", Jpeg(13, 7, 1, rows, kQuality)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->components, 1);
    EXPECT_EQ(image->width, 13);
    EXPECT_EQ(image->height, 7);
    EXPECT_NEAR(image->pixels[5], 200, 12);
    EXPECT_NEAR(image->pixels[13 * 6 + 12], 40, 12);
}

TEST_F(JpgReaderTest, DecodeFillsTheImageFromAnAttachedSource) {
    const Bytes file = Jpeg(512, 512, 3, Quadrants(), kQuality);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), file.size());
    ImagePtr image(new Image{0, 0, 0, nullptr}, DestroyImage);
    EXPECT_TRUE(DecodeJPG(&cinfo, image.get()));
    jpeg_destroy_decompress(&cinfo);
    ASSERT_NE(image->pixels, nullptr);
    EXPECT_EQ(image->components, 3);
    ExpectNear(At(*image, 300, 300), {255, 255, 255});
    ExpectNear(At(*image, 300, 200), {0, 255, 0});
}

TEST_F(JpgReaderTest, StreamEndingEarlyWarnsAndStillGivesThePicture) {
    Bytes file = Jpeg(512, 512, 3, Quadrants(), kQuality);
    file.resize(file.size() / 3);
    std::string err;
    ImagePtr image = load(dir_.write("cut.jpg", file), &err);
    EXPECT_NE(err.find("Premature end of JPEG file"), std::string::npos) << err;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 512);
    EXPECT_EQ(image->height, 512);
    ExpectNear(At(*image, 10, 10), {255, 0, 0});
}

TEST_F(JpgReaderTest, MissingFilePrintsTheFailureLine) {
    const std::string path = dir_.path("none.jpg");
    std::string err;
    EXPECT_EQ(load(path, &err), nullptr);
    EXPECT_EQ(err, "Unable to load JPG File!: " + path + "\n");
}

TEST_F(JpgReaderTest, NotAJpegEndsTheProgramWithLibjpegsMessage) {
    const std::string path = dir_.write("fake.jpg", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0});
    EXPECT_EXIT(LoadJPG(path.c_str()), testing::ExitedWithCode(1), "Not a JPEG file");
}

}  // namespace
