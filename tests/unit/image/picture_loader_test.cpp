// PictureLoader: pictures and reader lines come out in list order whatever the thread count,
// exactly as ReadPicture gives them one after another; libjpeg's fatal exit keeps that order.
#include "gfx/picture_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/texture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

namespace {

using Bytes = std::vector<unsigned char>;
using testpictures::operator+;

// A w x h picture whose bytes all differ from those of another seed.
Bytes Pixels(int w, int h, int components, int seed) {
    Bytes rows;
    // The cast keeps each sum modulo 256. Because 31 is odd, two seeds less than 256 apart shift
    // every byte by a non-zero amount: seed 0 starts 0, 7, 14 and seed 1 starts 31, 38, 45.
    for (int i = 0; i < w * h * components; ++i) rows.push_back(static_cast<unsigned char>(i * 7 + seed * 31));
    return rows;
}

bool SameImage(const Image* a, const Image* b) {
    // Two failed reads count as equal; a failed read against a picture does not.
    if (!a || !b) return a == b;
    // The size comes from a alone, so memcmp must stay behind the comparisons of shape in the
    // chain below, or it could read past the end of b.
    const size_t size = static_cast<size_t>(a->width) * a->height * a->components;
    return a->components == b->components && a->width == b->width && a->height == b->height &&
           std::memcmp(a->pixels, b->pixels, size) == 0;
}

// The parameter is the thread count handed to the loader, so each test here runs once for every
// value in the list at the end of the file.
class PictureLoaderTest : public ::testing::TestWithParam<int> {
protected:
    // Pictures that load, interleaved with every kind of failure that prints or stays silent.
    std::vector<std::string> mixedList() {
        std::vector<std::string> paths;
        // Each round adds three paths: a TGA at 3i, a JPEG at 3i + 1 and a missing file at 3i + 2.
        // The first test relies on this when it expects paths[2] to be missing0.tga.
        for (int i = 0; i < 12; ++i) {
            const std::string n = std::to_string(i);
            paths.push_back(dir_.write(n + ".tga", testpictures::TgaHeader(2, 5, 3, 32) + Pixels(5, 3, 4, i)));
            paths.push_back(dir_.write(n + ".jpg", testpictures::Jpeg(16, 8, 3, Pixels(16, 8, 3, i), 90)));
            paths.push_back(dir_.path("missing" + n + (i % 2 ? ".jpg" : ".tga")));
        }
        // An 8-bit TGA gives no picture and prints no line, so a loader that expected a line from
        // every failure would show up here.
        paths.push_back(dir_.write("eight.tga", testpictures::TgaHeader(2, 2, 2, 8) + Bytes(4, 1)));
        paths.push_back(dir_.path("no-extension"));
        paths.push_back(dir_.write("cut.jpg", [&] {
            // Half of the file leaves the header whole but ends the compressed data early, which
            // makes libjpeg warn instead of exit.
            Bytes file = testpictures::Jpeg(64, 64, 3, Pixels(64, 64, 3, 5), 90);
            file.resize(file.size() / 2);
            return file;
        }()));
        return paths;
    }

    imagetest::TempDir dir_;
};

TEST_P(PictureLoaderTest, GivesWhatReadPictureGivesWithItsLinesInListOrder) {
    const std::vector<std::string> paths = mixedList();

    // The reference pass reads the list in order on this thread. Its capture has to end before the
    // next begins, as gtest holds one stderr capture at a time.
    testing::internal::CaptureStderr();
    std::vector<Image*> expected;
    for (const std::string& path : paths) expected.push_back(ReadPicture(path.c_str()));
    const std::string expectedLines = testing::internal::GetCapturedStderr();
    // Both kinds of line must be in the reference, or the comparison at the end could pass on two
    // empty strings.
    ASSERT_NE(expectedLines.find("Unable to load TGA File!: " + paths[2] + "\n"), std::string::npos);
    ASSERT_NE(expectedLines.find("Premature end of JPEG file"), std::string::npos);

    testing::internal::CaptureStderr();
    {
        // The inner block destroys the loader before the captured text is read, so output from its
        // destructor would be compared too.
        PictureLoader loader(paths, GetParam());
        ASSERT_EQ(loader.size(), paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            Image* image = loader.take(i);
            EXPECT_TRUE(SameImage(image, expected[i])) << paths[i];
            // A taken picture belongs to the caller. Entries that failed arrive here as null.
            DestroyImage(image);
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expectedLines);
    for (Image* image : expected) DestroyImage(image);
}

TEST_P(PictureLoaderTest, PicturesNotTakenAreDroppedWithTheirLines) {
    const std::vector<std::string> paths = mixedList();
    testing::internal::CaptureStderr();
    {
        PictureLoader loader(paths, GetParam());
        // Entry 0 loads without a line. The other 38 of the 39 paths, failures included, are left
        // to the loader's destructor.
        DestroyImage(loader.take(0));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

bool SameBounds(const AlphaBounds& a, const AlphaBounds& b) {
    return a.known() == b.known() && a.width() == b.width() && a.height() == b.height() && a.left() == b.left() &&
           a.right() == b.right() && a.firstRow() == b.firstRow() && a.lastRow() == b.lastRow();
}

TEST_P(PictureLoaderTest, MeasuresTheAlphaOfTheChosenPicturesOnly) {
    // A sprite transparent but for a few texels, an opaque JPEG, a missing file, and a sprite
    // that is not to be measured.
    Bytes sprite(8 * 6 * 4, 0);
    // A texel index is row * 8 + column, so 9, 14 and 30 are columns 1, 6 and 6 of rows 1, 1 and
    // 3; the + 3 picks the alpha byte.
    for (int texel : {9, 14, 30}) sprite[static_cast<size_t>(texel) * 4 + 3] = 200;
    const std::vector<std::string> paths = {
        dir_.write("sprite.tga", testpictures::TgaHeader(2, 8, 6, 32) + sprite),
        dir_.write("tile.jpg", testpictures::Jpeg(16, 8, 3, Pixels(16, 8, 3, 2), 90)),
        dir_.path("missing.tga"),
        dir_.write("other.tga", testpictures::TgaHeader(2, 8, 6, 32) + sprite),
    };
    testing::internal::CaptureStderr();
    std::vector<AlphaBounds> expected;
    for (const std::string& path : paths) {
        Image* image = ReadPicture(path.c_str());
        // A failed read expects default bounds, so the loader has to overwrite the marker for the
        // missing file as well.
        expected.push_back(image ? AlphaBounds(*image) : AlphaBounds());
        DestroyImage(image);
    }
    // The sprite's box must be narrower than the picture, or bounds that merely cover everything
    // would pass.
    ASSERT_TRUE(expected[0].shows() && expected[0].right() - expected[0].left() < 7);

    PictureLoader loader(paths, GetParam(), true, {true, true, true, false});
    for (size_t i = 0; i < paths.size(); ++i) {
        // Bounds that match no picture here: left alone, they show it.
        std::vector<unsigned char> marker(2 * 2 * 4, 255);
        AlphaBounds bounds(Image{4, 2, 2, marker.data()});
        DestroyImage(loader.take(i, &bounds));
        EXPECT_TRUE(SameBounds(bounds, i < 3 ? expected[i] : AlphaBounds(Image{4, 2, 2, marker.data()}))) << paths[i];
    }
    testing::internal::GetCapturedStderr();
}

TEST_P(PictureLoaderTest, FatalJpegEndsTheProgramAfterTheLinesBeforeIt) {
    // The order shapes the expected text: good.tga is silent, before.tga prints its line, and
    // fake.jpg starts with B and M where a JPEG has FF D8, so libjpeg gives up on it.
    const std::vector<std::string> paths = {
        dir_.write("good.tga", testpictures::TgaHeader(2, 2, 2, 24) + Pixels(2, 2, 3, 1)),
        dir_.path("before.tga"),
        dir_.write("fake.jpg", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0}),
        dir_.path("after.tga"),
    };
    const int threads = GetParam();
    // The line of the picture after it never shows: the message is the last thing written.
    EXPECT_EXIT(
        {
            PictureLoader loader(paths, threads);
            for (size_t i = 0; i < paths.size(); ++i) DestroyImage(loader.take(i));
        },
        testing::ExitedWithCode(1),
        "^Unable to load TGA File!: [^\n]*before\\.tga\nNot a JPEG file[^\n]*\n"
        "Unable to load JPG File!: [^\n]*fake\\.jpg\n$");
}

// 16 asks for more threads than the four paths of the last two tests, while 0 and 1 cover the
// smallest counts.
INSTANTIATE_TEST_SUITE_P(Threads, PictureLoaderTest, ::testing::Values(0, 1, 3, 16),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Threads";
                         });

}  // namespace
