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
using testpictures::WithEmptyScans;

// High quality, so flat areas come back within a few levels.
constexpr int kQuality = 95;

// 512 x 512 in four flat quadrants: red top left, green top right, blue bottom left, white bottom right.
Bytes Quadrants() {
    // Rows are packed at three bytes a texel with no padding, so texel (x, y) starts at (y * 512 +
    // x) * 3. Both quadrant edges lie at 256, a multiple of 8 and 16, so no compressed block mixes
    // two colours.
    Bytes rows(512 * 512 * 3);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            unsigned char* p = &rows[(static_cast<size_t>(y) * 512 + x) * 3];
            const bool top = y < 256, left = x < 256;
            // White is the one quadrant that needs all three channels: at (300, 300) both top and
            // left are false, so the second half of the red and green tests holds and blue is set
            // for the whole bottom half. At (10, 300) only blue is set.
            p[0] = (top && left) || (!top && !left) ? 255 : 0;
            p[1] = (top && !left) || (!top && !left) ? 255 : 0;
            p[2] = !top ? 255 : 0;
        }
    }
    return rows;
}

// Row y is counted in stored order, so y = 0 is the top only because the reader delivers that row
// first. Three bytes are read whatever the component count, so use it on colour pictures and on
// texels inside the image.
std::array<int, 3> At(const Image& image, int x, int y) {
    const unsigned char* p = image.pixels + (static_cast<size_t>(y) * image.width + x) * image.components;
    return {p[0], p[1], p[2]};
}

// Compression is lossy, so each channel may be off by 8 levels; an exact comparison would depend
// on the codec's rounding.
void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 8) << "channel " << c;
}

class JpgReaderTest : public testing::Test {
protected:
    // Without err the load must print nothing; with err the text is handed over and the caller has
    // to judge it. A fatal error that exits would take the whole test process along, so such files
    // need EXPECT_EXIT or a handler that returns.
    ImagePtr load(const std::string& path, std::string* err = nullptr) {
        testing::internal::CaptureStderr();
        ImagePtr image(LoadJPG(path.c_str()), DestroyImage);
        const std::string text = testing::internal::GetCapturedStderr();
        if (err)
            *err = text;
        else
            EXPECT_EQ(text, "");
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
    // Were the rows delivered bottom first, this texel would be blue and the one at row 511 red.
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
    // The tolerance is wider than for the quadrants because the bright row shares its 8 x 8 blocks
    // with dark rows, and that sharp step does not survive compression exactly.
    EXPECT_NEAR(image->pixels[5], 200, 12);
    // Index 13 * 6 + 12 = 90 is the last of 91 bytes, which holds only if rows are not padded.
    EXPECT_NEAR(image->pixels[13 * 6 + 12], 40, 12);
}

TEST_F(JpgReaderTest, DecodeFillsTheImageFromAnAttachedSource) {
    const Bytes file = Jpeg(512, 512, 3, Quadrants(), kQuality);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager has to be in place before the decompressor is created, since creation
    // itself reports errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from this buffer without copying it, so file must outlive the
    // decoding.
    jpeg_mem_src(&cinfo, file.data(), file.size());
    ImagePtr image(new Image{0, 0, 0, nullptr}, DestroyImage);
    EXPECT_TRUE(DecodeJPG(&cinfo, image.get()));
    // The decompressor goes before the pixels are looked at, so they must not lie in memory that
    // libjpeg owns.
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
    // Only a texel near the start of the stream is compared; what follows the cut is libjpeg's
    // filler.
    ExpectNear(At(*image, 10, 10), {255, 0, 0});
}

// libjpeg's progressive script: ten scans for colour.
Bytes Progressive() { return testpictures::ProgressiveJpeg(512, 512, 3, Quadrants(), kQuality); }

TEST_F(JpgReaderTest, ProgressivePicturesLoadWholeAndCut) {
    ImagePtr whole = load(dir_.write("progressive.jpg", Progressive()));
    ASSERT_NE(whole, nullptr);
    ExpectNear(At(*whole, 10, 0), {255, 0, 0});
    ExpectNear(At(*whole, 500, 500), {255, 255, 255});

    Bytes cut = Progressive();
    // The cut falls among the later scans, so the size is certain but the colours depend on how
    // much refinement was left; only the width is checked.
    cut.resize(cut.size() * 2 / 3);
    std::string err;
    ImagePtr partial = load(dir_.write("cut.jpg", cut), &err);
    EXPECT_NE(err.find("Premature end of JPEG file"), std::string::npos) << err;
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->width, 512);
}

TEST_F(JpgReaderTest, MoreThanAHundredScansAreRefusedAsTheyAreRead) {
    // Repeating a scan is no fatal error, only a warning: 100 scans still load.
    std::string err;
    ImagePtr hundred = load(dir_.write("hundred.jpg", WithEmptyScans(Progressive(), 90)), &err);
    EXPECT_NE(hundred, nullptr);
    EXPECT_EQ(err.find("Unable to load"), std::string::npos) << err;

    // With the picture's own ten scans, 91 extra make 101, the first count refused.
    for (int extra : {91, 5000}) {
        SCOPED_TRACE(extra);
        const std::string path = dir_.write("bomb.jpg", WithEmptyScans(Progressive(), extra));
        EXPECT_EQ(load(path, &err), nullptr);
        // Warnings about the repeated scans may come first, so the comparison starts at the
        // failure line and also requires that nothing follows it.
        EXPECT_EQ(err.substr(err.find("Unable")), "Unable to load JPG File!: " + path + "\n");
    }
}

TEST_F(JpgReaderTest, MissingFilePrintsTheFailureLine) {
    const std::string path = dir_.path("none.jpg");
    std::string err;
    EXPECT_EQ(load(path, &err), nullptr);
    EXPECT_EQ(err, "Unable to load JPG File!: " + path + "\n");
}

// The file with the first marker `code` rewritten by `change` (offsets from the marker's 0xFF).
Bytes WithMarkerChanged(Bytes file, unsigned char code, void (*change)(unsigned char* marker)) {
    // The bound keeps offsets 0 to 9 from the marker inside the file, enough for the furthest
    // write, offset 8 in SetFrameSize.
    for (size_t i = 0; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == code) {
            change(&file[i]);
            return file;
        }
    }
    // The test is marked failed but goes on with the file unchanged.
    ADD_FAILURE() << "no marker " << int{code};
    return file;
}

// A frame header (SOF0) declaring width x height over a real 16 x 8 picture.
template <int width, int height>
void SetFrameSize(unsigned char* sof) {
    // Sizes are stored high byte first, height before width: 16385 becomes 64, 1. The sizes are
    // template arguments so that each instance fits the plain function pointer WithMarkerChanged
    // takes.
    sof[5] = height >> 8;
    sof[6] = height & 0xff;
    sof[7] = width >> 8;
    sof[8] = width & 0xff;
}

Bytes Small() { return Jpeg(16, 8, 3, Bytes(16 * 8 * 3, 90), kQuality); }

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Paths and messages go into a regular expression, where a bare dot in "broken.jpg" would
        // match any character.
        if (std::string("\\.[]()*+?{}|^$").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

TEST_F(JpgReaderTest, FrameHeadersLargerThanAnyTextureAreRefusedBeforeDecoding) {
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"65500 x 65500", WithMarkerChanged(Small(), 0xC0, SetFrameSize<65500, 65500>)},
        {"30000 x 30000", WithMarkerChanged(Small(), 0xC0, SetFrameSize<30000, 30000>)},
        {"16385 wide", WithMarkerChanged(Small(), 0xC0, SetFrameSize<16385, 8>)},
        {"16385 tall", WithMarkerChanged(Small(), 0xC0, SetFrameSize<16, 16385>)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.write("huge.jpg", c.file);
        std::string err;
        EXPECT_EQ(load(path, &err), nullptr);
        // The exact match shows that no decoding was tried: running out of data for such a frame
        // would have added libjpeg's warning.
        EXPECT_EQ(err, "Unable to load JPG File!: " + path + "\n");
    }
    // The largest side still decodes; the missing data is libjpeg's to pad, with its warning.
    std::string err;
    ImagePtr widest = load(dir_.write("widest.jpg", WithMarkerChanged(Small(), 0xC0, SetFrameSize<16384, 8>)), &err);
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->width, 16384);
    EXPECT_EQ(err.find("Unable to load"), std::string::npos) << err;
}

// Each fatal libjpeg error: its own message first, then the line that names the file, status 1.
struct CorruptCase {
    const char* name;
    Bytes file;
    const char* message;
};

std::vector<CorruptCase> CorruptFiles() {
    const Bytes good = Small();
    return {
        {"empty", Bytes{}, "Empty input file"},
        {"garbage", Bytes{'g', 'a', 'r', 'b', 'a', 'g', 'e', '!'}, "Not a JPEG file: starts with 0x67 0x61"},
        {"cut to 2 bytes", Bytes(good.begin(), good.begin() + 2), "JPEG datastream contains no image"},
        {"cut to 300 bytes", Bytes(good.begin(), good.begin() + 300),
         "Invalid JPEG file structure: missing SOS marker"},
        {"broken quantisation table", WithMarkerChanged(good, 0xDB, [](unsigned char* dqt) { dqt[4] = 0x0F; }),
         "Bogus DQT index 15"},
    };
}

TEST_F(JpgReaderTest, FatalErrorsEndTheProgramNamingTheFile) {
    for (const CorruptCase& c : CorruptFiles()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.write("broken.jpg", c.file);
        // The load runs in a child process, so its exit leaves the loop going. The optional first
        // line is for the cut files, where libjpeg warns of the early end before it gives up; the
        // anchors rule out any other output.
        EXPECT_EXIT(LoadJPG(path.c_str()), testing::ExitedWithCode(1),
                    "^(Premature end of JPEG file\n)?" + Escaped(c.message) +
                        "\nUnable to load JPG File!: " + Escaped(path) + "\n$");
    }
}

void ReturnToTheReader() {}

TEST_F(JpgReaderTest, FatalHandlerThatReturnsGivesNoImageAndFreesEverything) {
    SetJpgFatalHandler(ReturnToTheReader);
    for (const CorruptCase& c : CorruptFiles()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.write("broken.jpg", c.file);
        std::string err;
        EXPECT_EQ(load(path, &err), nullptr);
        // A search rather than equality, because the cut files print the early-end warning first.
        EXPECT_NE(err.find(std::string(c.message) + "\nUnable to load JPG File!: " + path + "\n"), std::string::npos)
            << err;
    }
    // Still usable afterwards: a good file after the broken ones decodes.
    EXPECT_NE(load(dir_.write("good.jpg", Small())), nullptr);
    // The handler outlives the test, and left in place it would keep
    // FatalErrorsEndTheProgramNamingTheFile from seeing an exit if that ran later. The checks
    // above are EXPECT, not ASSERT, so a failed one still reaches this line.
    SetJpgFatalHandler(nullptr);
}

}  // namespace
