// LoadTGA on files written here: the pixel layouts it reads, and every malformed shape it must survive.
#include "gfx/tga_reader.h"

#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using ImagePtr = std::unique_ptr<Image, void (*)(Image*)>;
using testpictures::operator+;
using testpictures::TgaHeader;

// Zero times gives an empty array. Expected run-length output is built with it: a run of 128
// pixels is one pixel repeated 128 times, or 384 bytes.
Bytes Repeat(const Bytes& part, size_t times) {
    Bytes out;
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Pixel i of a generated picture, as the file stores it (B, G, R) and as it must come out (R, G, B).
Bytes FileBgr(int i) {
    // The casts wrap modulo 256, so the pattern repeats every 256 pixels. Pixel 0 is 0, 100, 200
    // and pixel 1 is 1, 101, 199; neighbours differ in every channel, so a skipped or doubled
    // pixel shows.
    return {static_cast<unsigned char>(i), static_cast<unsigned char>(100 + i), static_cast<unsigned char>(200 - i)};
}
// This has to stay the exact reverse of FileBgr, byte for byte, since expected pictures are made
// from it with the same indices.
Bytes OutRgb(int i) {
    return {static_cast<unsigned char>(200 - i), static_cast<unsigned char>(100 + i), static_cast<unsigned char>(i)};
}

// Taking the generator as a parameter lets one range produce both the file's bytes and the
// expected output.
Bytes Sequence(Bytes (*pixel)(int), int from, int count) {
    Bytes out;
    for (int i = from; i < from + count; ++i) {
        const Bytes one = pixel(i);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

const Bytes kP = {10, 20, 30}, kQ = {40, 50, 60}, kR = {70, 80, 90};  // B, G, R in the file
const Bytes kPo = {30, 20, 10}, kQo = {60, 50, 40}, kRo = {90, 80, 70};  // R, G, B out
// A pixel that the file ends before reaching comes out as these three bytes.
const Bytes kZero3 = {0, 0, 0};

// Every check here goes through load, which reads one file twice, from disk and from memory, and
// compares the results. expectImage demands a picture in silence; expectRefused demands the
// failure line and no picture.
class TgaReaderTest : public testing::Test {
protected:
    // Writes the bytes as a .tga file and loads it. The in-memory decoder must agree with the
    // file reader; stderr must hold exactly `err`.
    ImagePtr load(const Bytes& file, const std::string& err = "") {
        // Each call overwrites the same file. expectRefused builds its message from this fixed
        // name, so the two must change together.
        const std::string path = dir_.write("case.tga", file);
        testing::internal::CaptureStderr();
        ImagePtr image(LoadTGA(path.c_str()), DestroyImage);
        // The capture ends before the in-memory decoder runs, so only the output of LoadTGA is
        // compared.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), err);
        ImagePtr fromMemory(DecodeTGA(file.data(), file.size()), DestroyImage);
        // Agreement on failure is checked first, because the pixels can be compared only when both
        // decoders gave a picture.
        EXPECT_EQ(image == nullptr, fromMemory == nullptr);
        if (image && fromMemory) {
            EXPECT_EQ(pixelsOf(*image), pixelsOf(*fromMemory));
        }
        return image;
    }

    // The result holds the rows one after another without padding: 2 x 2 pixels of 3 components
    // give 12 bytes.
    static Bytes pixelsOf(const Image& image) {
        const size_t size = static_cast<size_t>(image.width) * image.height * image.components;
        return Bytes(image.pixels, image.pixels + size);
    }

    // A header that cannot be honest: no picture, and the failure line naming the file.
    void expectRefused(const Bytes& file) {
        EXPECT_EQ(load(file, "Unable to load TGA File!: " + dir_.path("case.tga") + "\n"), nullptr);
    }

    void expectImage(const Bytes& file, int components, int width, int height, const Bytes& pixels) {
        ImagePtr image = load(file);
        // The fatal assertion guards the dereferences below. It leaves only this function, so a
        // caller's loop goes on to its next case.
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->components, components);
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        EXPECT_EQ(pixelsOf(*image), pixels);
    }

    imagetest::TempDir dir_;
};

// The expected pixels are in output order, R, G, B and then alpha if there is one, with rows in
// the order of the file.
struct PictureCase {
    const char* name;
    Bytes file;
    int components, width, height;
    Bytes pixels;
};

TEST_F(TgaReaderTest, UncompressedPixels) {
    Bytes colourMapped = TgaHeader(2, 2, 1, 24);
    colourMapped[1] = 1;  // a colour map is present...
    colourMapped[5] = 3;  // ...with 3 entries
    colourMapped[7] = 24;  // of 24 bits: 9 bytes before the pixels
    // The two 0xCC bytes of the case below are this one entry. Were 15 bits rounded down to one
    // byte, the pixel would start at the second 0xCC and come out as 2, 1, 0xCC, 3.
    Bytes wideMap = TgaHeader(2, 1, 1, 32);
    wideMap[1] = 1;
    wideMap[5] = 1;
    wideMap[7] = 15;  // 15-bit entries take 2 bytes each
    const PictureCase cases[] = {
        {"24-bit: B, G, R become R, G, B; rows stay in file order", TgaHeader(2, 2, 2, 24) + kP + kQ + kR + kP, 3, 2, 2,
         kPo + kQo + kRo + kPo},
        {"32-bit: alpha stays in place",
         TgaHeader(2, 2, 1, 32) + Bytes{1, 2, 3, 4, 5, 6, 7, 8},
         4,
         2,
         1,
         {3, 2, 1, 4, 7, 6, 5, 8}},
        // Four pixels go through the swap together and the fifth alone: both keep alpha.
        {"32-bit row of five: every pixel keeps its alpha",
         TgaHeader(2, 5, 1, 32) + Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         4,
         5,
         1,
         {3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12, 15, 14, 13, 16, 19, 18, 17, 20}},
        {"top-left origin bit: rows are still not reordered", TgaHeader(2, 1, 2, 24, 0, 0x20) + kP + kQ, 3, 1, 2,
         kPo + kQo},
        {"five ID bytes are skipped", TgaHeader(2, 1, 1, 24, 5) + Bytes{'A', 'B', 'C', 'D', 'E'} + kP, 3, 1, 1, kPo},
        {"ID of 255 bytes is skipped", TgaHeader(2, 1, 1, 24, 255) + Bytes(255, 0xEE) + kQ, 3, 1, 1, kQo},
        {"colour map entries are not read as pixels", colourMapped + Bytes(9, 0xCC) + kP + kQ, 3, 2, 1, kPo + kQo},
        {"15-bit colour map entries round up to bytes", wideMap + Bytes{0xCC, 0xCC, 1, 2, 3, 4}, 4, 1, 1, {3, 2, 1, 4}},
        {"a colour map type other than 1 has no map to skip",
         [] {
             // Taken as a real map, 9 entries of 24 bits would skip 27 bytes, and the three bytes
             // of kR would not be enough.
             Bytes h = TgaHeader(2, 1, 1, 24);
             h[1] = 2;
             h[5] = 9;
             h[7] = 24;
             return h;
         }() +
             kR,
         3, 1, 1, kRo},
        {"widest accepted side", TgaHeader(2, 16384, 1, 24) + Sequence(FileBgr, 0, 16384), 3, 16384, 1,
         Sequence(OutRgb, 0, 16384)},
    };
    // The trace names the case in any failure reported from inside expectImage or load.
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectImage(c.file, c.components, c.width, c.height, c.pixels);
    }
}

TEST_F(TgaReaderTest, ImageTypesOtherThanRunLengthReadAsUncompressed) {
    // Type 10 is left out because it is run-length. If 9 or 11 were unpacked too, the first byte
    // of kP, 10, would be taken for a packet header and the colours would shift.
    for (int type : {0, 1, 2, 3, 9, 11, 255}) {
        SCOPED_TRACE(type);
        expectImage(TgaHeader(type, 2, 1, 24) + kP + kQ, 3, 2, 1, kPo + kQo);
    }
}

TEST_F(TgaReaderTest, SixteenBitPixelsExpandToThreeChannels) {
    struct Case {
        unsigned value;
        Bytes rgb;
    };
    // Each channel has five bits and is multiplied by 8, so the largest value is 31 * 8 = 248, not
    // 255, and the smallest step is 8.
    const Case cases[] = {
        {0x7FFF, {248, 248, 248}},  // all fifteen colour bits
        {0x8000, {0, 0, 0}},  // only the unused top bit
        {0x001F, {0, 0, 248}},  // low five bits are blue
        {0x03E0, {0, 248, 0}},     {0x7C00, {248, 0, 0}},  // bits 10 to 14 are red
        {0x0421, {8, 8, 8}},  // the lowest bit of each channel
        {0xFFFF, {248, 248, 248}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The file stores the low byte first: 0x7C00 is written as 0x00, 0x7C.
        const Bytes file = TgaHeader(2, 1, 1, 16) +
                           Bytes{static_cast<unsigned char>(c.value & 0xff), static_cast<unsigned char>(c.value >> 8)};
        expectImage(file, 3, 1, 1, c.rgb);
    }
    // Values follow each other in file order.
    expectImage(TgaHeader(2, 3, 1, 16) + Bytes{0x1F, 0x00, 0x00, 0x7C, 0xE0, 0x03}, 3, 3, 1,
                Bytes{0, 0, 248, 248, 0, 0, 0, 248, 0});
}

TEST_F(TgaReaderTest, RunLengthPackets) {
    const Bytes p32 = {1, 2, 3, 4}, q32 = {5, 6, 7, 8};
    // The top bit of a packet header marks a run, and the low seven bits hold the pixel count less
    // one. So 0x82 is a run of three and 0x02 is three raw pixels. On a 2 x 2 picture either one
    // ends in the second row. When the file stops inside a pixel, the bytes read keep their
    // channels: 70, 80 are blue and green, the missing red is 0, and the output is 0, 80, 70.
    const PictureCase cases[] = {
        {"0x00 is one raw pixel, 0x80 a run of one", TgaHeader(10, 2, 1, 24) + Bytes{0x00} + kP + Bytes{0x80} + kQ, 3,
         2, 1, kPo + kQo},
        {"0x7F is 128 raw pixels", TgaHeader(10, 128, 1, 24) + Bytes{0x7F} + Sequence(FileBgr, 0, 128), 3, 128, 1,
         Sequence(OutRgb, 0, 128)},
        {"0xFF is a run of 128", TgaHeader(10, 64, 2, 24) + Bytes{0xFF} + kR, 3, 64, 2, Repeat(kRo, 128)},
        {"a run reads its value once", TgaHeader(10, 3, 1, 24) + Bytes{0x81} + kP + Bytes{0x00} + kQ, 3, 3, 1,
         kPo + kPo + kQo},
        {"a run continues into the next row", TgaHeader(10, 2, 2, 24) + Bytes{0x82} + kP + Bytes{0x00} + kQ, 3, 2, 2,
         kPo + kPo + kPo + kQo},
        {"a raw packet continues into the next row",
         TgaHeader(10, 2, 2, 24) + Bytes{0x02} + kP + kQ + kR + Bytes{0x80} + kP, 3, 2, 2, kPo + kQo + kRo + kPo},
        {"32-bit runs keep alpha",
         TgaHeader(10, 3, 1, 32) + Bytes{0x81} + p32 + Bytes{0x00} + q32,
         4,
         3,
         1,
         {3, 2, 1, 4, 3, 2, 1, 4, 7, 6, 5, 8}},
        {"a run of 128 at the last pixel fills only that pixel",
         TgaHeader(10, 3, 1, 24) + Bytes{0x01} + kP + kQ + Bytes{0xFF} + kR, 3, 3, 1, kPo + kQo + kRo},
        {"a raw packet of 128 on a 2-pixel image keeps the first two",
         TgaHeader(10, 2, 1, 24) + Bytes{0x7F} + Sequence(FileBgr, 0, 128), 3, 2, 1, Sequence(OutRgb, 0, 2)},
        {"packets after the last pixel are ignored",
         TgaHeader(10, 1, 1, 24) + Bytes{0x00} + kP + Bytes{0xFF} + kQ + Bytes{0x7F}, 3, 1, 1, kPo},
        {"file cut inside a raw packet: whole pixels kept, the partial one padded with 0, the rest 0",
         TgaHeader(10, 4, 1, 24) + Bytes{0x03} + kP + kQ + Bytes{70, 80}, 3, 4, 1,
         kPo + kQo + Bytes{0, 80, 70} + kZero3},
        {"file cut inside a run's value", TgaHeader(10, 3, 1, 24) + Bytes{0x00} + kP + Bytes{0x81, 10, 20}, 3, 3, 1,
         kPo + Bytes{0, 20, 10, 0, 20, 10}},
        {"file cut after a packet header", TgaHeader(10, 2, 1, 24) + Bytes{0x00} + kP + Bytes{0x80}, 3, 2, 1,
         kPo + kZero3},
        {"257 pixels from the fewest bytes that can hold them: three runs",
         TgaHeader(10, 257, 1, 24) + Bytes{0xFF} + kP + Bytes{0xFF} + kP + Bytes{0x80} + kQ, 3, 257, 1,
         Repeat(kPo, 256) + kQo},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectImage(c.file, c.components, c.width, c.height, c.pixels);
    }
}

TEST_F(TgaReaderTest, SizesTheFileCannotHoldAreRefusedWithTheFailureLine) {
    struct Case {
        const char* name;
        Bytes file;
    };
    // Most of these bodies are just too small for their headers: 2 x 1 pixels of 24 bits need 6
    // bytes and get 5. For run-length, 257 pixels need three packets of 1 + 3 bytes, 12 in all,
    // and get 11. The two side cases have enough data, 129 runs of 128 covering 16385 pixels, so
    // only the side of 16385 can refuse them.
    std::vector<Case> cases = {
        {"24-bit body one byte short", TgaHeader(2, 2, 1, 24) + kP + Bytes{40, 50}},
        {"32-bit body one byte short: alpha missing", TgaHeader(2, 1, 1, 32) + Bytes{1, 2, 3}},
        {"16-bit body missing", TgaHeader(2, 2, 2, 16)},
        {"ID length 255 on a short file", TgaHeader(2, 2, 2, 24, 255) + Bytes(20, 0xEE)},
        {"colour map longer than the file",
         [] {
             // The map claims 65535 entries of 4 bytes, 262140 in all, while only three bytes
             // follow the header.
             Bytes h = TgaHeader(2, 1, 1, 24);
             h[1] = 1;
             h[5] = 0xff;
             h[6] = 0xff;
             h[7] = 32;
             return h;
         }() +
             kP},
        {"run-length with no pixel data", TgaHeader(10, 2, 1, 32)},
        // Three packets at the most are needed for 257 pixels, 4 bytes each: one byte short.
        {"run-length one byte short of the fewest packets", TgaHeader(10, 257, 1, 24) + Bytes(11, 0xFF)},
        {"wider than any texture", TgaHeader(2, 16385, 1, 24) + Bytes(16385 * 3, 0)},
        {"taller than any texture, run-length", TgaHeader(10, 1, 16385, 32) + Repeat(Bytes{0xFF, 1, 2, 3, 4}, 129)},
    };
    // The 18-byte files that asked for a gigabyte each.
    for (int type : {2, 10}) {
        for (int depth : {16, 24, 32}) {
            // Run-length at 16 bits is no layout the reader takes. It fails without a line, so it
            // belongs to the test of silent failures.
            if (type == 10 && depth == 16) continue;
            // Even as full runs, 16384 x 16384 pixels need 2097152 packets, so an empty body is
            // too short for type 10 as well.
            cases.push_back({"16384 x 16384 in 18 bytes", TgaHeader(type, 16384, 16384, depth)});
            cases.push_back({"65535 x 65535", TgaHeader(type, 65535, 65535, depth) + kP});
        }
    }
    // Bytes 2 and 16 of the header are the image type and the depth, which tell apart the cases
    // that share a name.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " depth " + std::to_string(c.file[16]) + " type " +
                     std::to_string(c.file[2]));
        expectRefused(c.file);
    }
}

TEST_F(TgaReaderTest, HeaderCutAtEveryLength) {
    const Bytes whole = TgaHeader(2, 2, 1, 24) + kP + kQ;
    // Lengths 0 to 17 each cut the header, which is 18 bytes long.
    for (size_t length = 0; length < 18; ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
        // The depth is byte 16, so a file of 17 bytes is the first to contain it. There a depth of
        // 24 is known and only the last header byte is missing, which is reported as a failure.
        if (length < 17) {
            // The depth byte is missing, and a depth of 0 is no picture.
            EXPECT_EQ(load(cut), nullptr);
        } else {
            expectRefused(cut);
        }
    }
}

TEST_F(TgaReaderTest, HeadersWithNoUsablePictureGiveNoImage) {
    struct Case {
        const char* name;
        Bytes file;
    };
    // These give no picture and print nothing, unlike the sizes a file cannot hold. An empty side
    // or an unread layout is enough for that, even when the pixel data is complete.
    std::vector<Case> cases = {
        {"width 0", TgaHeader(2, 0, 4, 24) + kP},
        {"height 0", TgaHeader(2, 4, 0, 32) + kP},
        {"run-length width 0", TgaHeader(10, 0, 1, 24) + Bytes{0x80} + kP},
        {"colour-mapped 8-bit", TgaHeader(1, 1, 1, 8) + Bytes{0}},
        {"grey 8-bit", TgaHeader(3, 1, 1, 8) + Bytes{0}},
        {"run-length colour-mapped 8-bit", TgaHeader(9, 1, 1, 8) + Bytes{0x80, 0}},
        {"run-length grey 8-bit", TgaHeader(11, 1, 1, 8) + Bytes{0x80, 0}},
        {"run-length 16-bit", TgaHeader(10, 1, 1, 16) + Bytes{0x80, 0xff, 0x7f}},
    };
    for (int depth : {0, 1, 8, 15, 40, 64}) {
        // 64 bytes are enough for four pixels at every depth in this list, the deepest needing 32,
        // so the depth alone is the reason for the result.
        cases.push_back({"uncompressed depth", TgaHeader(2, 2, 2, depth) + Bytes(64, 1)});
        // 0x83 is a run of four, the whole 2 x 2 picture, and eight value bytes cover depths up to
        // 64.
        cases.push_back({"run-length depth", TgaHeader(10, 2, 2, depth) + Repeat({0x83, 1, 2, 3, 4, 5, 6, 7, 8}, 2)});
    }
    // A depth we do not read says nothing of the size: no line, however large the picture.
    for (int depth : {0, 1, 8, 15, 40, 64}) {
        // Three bytes cannot hold such a picture, so if the size were checked before the depth,
        // the failure line would appear and the test would fail.
        for (int type : {2, 10}) cases.push_back({"65535 x 65535", TgaHeader(type, 65535, 65535, depth) + kP});
    }
    cases.push_back({"run-length 16-bit, 65535 x 65535", TgaHeader(10, 65535, 65535, 16) + kP});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " depth " + std::to_string(c.file[16]) + " type " +
                     std::to_string(c.file[2]));
        // No message is passed, so load also checks that stderr stayed empty.
        EXPECT_EQ(load(c.file), nullptr);
    }
}

// The count includes the entries for the directory itself, its parent and the descriptor opendir
// uses. They are there on each call and cancel out when two counts are compared.
size_t OpenDescriptors() {
    size_t count = 0;
    DIR* fds = opendir("/proc/self/fd");
    // Zero means the directory could not be opened; the caller asserts against it, or two failed
    // counts would look equal.
    if (!fds) return 0;
    while (readdir(fds)) ++count;
    closedir(fds);
    return count;
}

// Each line below leaves the reader by a different route: a depth it does not take, both kinds of
// success, a header cut short, and both kinds of body too small for the picture.
TEST_F(TgaReaderTest, FilesAreClosedOnEveryPath) {
    const size_t before = OpenDescriptors();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(load(TgaHeader(2, 1, 1, 8) + Bytes{0}), nullptr);  // 8-bit: no picture
    EXPECT_NE(load(TgaHeader(2, 1, 1, 24) + kP), nullptr);
    EXPECT_NE(load(TgaHeader(10, 1, 1, 24) + Bytes{0x80} + kP), nullptr);
    EXPECT_EQ(load(Bytes{1, 2, 3}), nullptr);
    expectRefused(TgaHeader(2, 4, 4, 24));  // uncompressed, short
    // 300 pixels need three packets, at least 12 bytes, and only 4 are there.
    expectRefused(TgaHeader(10, 300, 1, 24) + Bytes{0xFF, 1, 2, 3});  // run-length, short
    // A file left open by any of the calls above would raise this count.
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(TgaReaderTest, MissingFilePrintsTheFailureLine) {
    // Nothing is written at this path, and LoadTGA is called directly because the fixture's load
    // would create the file first.
    const std::string path = dir_.path("x.tga");
    testing::internal::CaptureStderr();
    Image* image = LoadTGA(path.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to load TGA File!: " + path + "\n");
    EXPECT_EQ(image, nullptr);
    DestroyImage(image);
}

}  // namespace
