// What every reader refuses before decoding: paths that are no regular file, and sides above the
// bound the display sets.
#include "gfx/bmp_reader.h"
#include "gfx/jpg_reader.h"
#include "gfx/picture_limit.h"
#include "gfx/tga_reader.h"

#include "tests/support/temp_dir.h"
#include "tests/support/test_pictures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

using testpictures::operator+;

// One reader under test. The line is only the start of its failure message; the path and a newline
// are added where it is compared.
struct Reader {
    const char* name;
    Image* (*load)(const char*);
    const char* line;
};

const Reader kReaders[] = {
    {"TGA", LoadTGA, "Unable to load TGA File!: "},
    {"JPG", LoadJPG, "Unable to load JPG File!: "},
    {"BMP", LoadBMP, "Unable to load BMP File!: "},
};

TEST(RefusalTest, PathsThatAreNoRegularFileAreRefusedAtOnce) {
    imagetest::TempDir dir;
    const std::string fifo = dir.path("fifo");
    // Setup failures stop the test, because a path that does not exist is refused with the same
    // line and the checks below would pass for the wrong reason.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.path("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (const Reader& reader : kReaders) {
        // Reading /dev/zero never reaches an end of file, so a reader that tried to take in the
        // whole file would not return.
        for (const std::string& path : {fifo, folder, std::string("/dev/zero")}) {
            SCOPED_TRACE(std::string(reader.name) + " " + path);
            testing::internal::CaptureStderr();
            // A FIFO with no writer blocked open() for ever; if it still does, a writer set it free.
            std::future<Image*> loading = std::async(std::launch::async, reader.load, path.c_str());
            // The failure is recorded without leaving the test, since the future of std::async
            // waits in its destructor and a stuck reader has to be released first.
            if (loading.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
                ADD_FAILURE() << "the reader is still waiting on " << path;
                // With O_NONBLOCK this open fails at once when nobody has the FIFO open for
                // reading, so the rescue cannot hang. When it succeeds, the blocked reader wakes,
                // and closing the writer gives it an end of file.
                const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) close(writer);
            }
            // Waiting for the result comes before the capture is read, so that the reader has
            // finished printing.
            Image* image = loading.get();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), reader.line + path + "\n");
            EXPECT_EQ(image, nullptr);
            DestroyImage(image);
        }
    }
}

TEST(RefusalTest, SidesAboveTheDisplaysLimitAreRefused) {
    imagetest::TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        Image* (*load)(const char*);
        const char* line;
    };
    // Each file is one pixel over the limit of 64 on one side and otherwise complete. The BMP
    // needs 196 bytes because its row of 65 * 3 = 195 is padded to a multiple of four.
    const std::vector<Case> cases = {
        {"TGA 65 wide", dir.write("wide.tga", testpictures::TgaHeader(2, 65, 1, 24) + testpictures::Bytes(65 * 3, 1)),
         LoadTGA, "Unable to load TGA File!: "},
        {"JPG 65 tall", dir.write("tall.jpg", testpictures::Jpeg(8, 65, 3, testpictures::Bytes(8 * 65 * 3, 1), 90)),
         LoadJPG, "Unable to load JPG File!: "},
        // The platform reader's refusals print nothing of their own.
        {"BMP 65 wide", dir.write("wide.bmp", testpictures::Bmp(65, 1, 24, {}, testpictures::Bytes(196, 1))), LoadBMP,
         ""},
    };
    // The limit stays in force after this loop, so it has to be put back before the same files are
    // read again.
    SetLargestPictureSide(64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.load(c.path.c_str()), nullptr);
        // A case with an empty prefix expects no output at all, not even the path.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), *c.line ? c.line + c.path + "\n" : "");
    }
    // A limit of 0 (a GL that answered nothing) or above the fixed one restores the fixed one.
    SetLargestPictureSide(0);
    EXPECT_EQ(LargestPictureSide(), kLargestPictureSide);
    SetLargestPictureSide(1 << 20);
    EXPECT_EQ(LargestPictureSide(), kLargestPictureSide);
    // The same files now load, which shows that the limit alone caused the refusals above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = c.load(c.path.c_str());
        EXPECT_NE(image, nullptr);
        DestroyImage(image);
    }
}

TEST(RefusalTest, TheBoundOfAUseHoldsOnItsOwnThreadWhileItLasts) {
    imagetest::TempDir dir;
    // Each of the first two pictures breaks the 64 x 64 bound on one side only, and the third
    // meets it exactly: a side equal to the bound is accepted.
    const std::string wide =
        dir.write("wide.tga", testpictures::TgaHeader(2, 65, 64, 24) + testpictures::Bytes(65 * 64 * 3, 1));
    const std::string tall =
        dir.write("tall.jpg", testpictures::Jpeg(64, 65, 3, testpictures::Bytes(64 * 65 * 3, 1), 90));
    const std::string fits =
        dir.write("fits.tga", testpictures::TgaHeader(2, 64, 64, 24) + testpictures::Bytes(64 * 64 * 3, 1));
    // True means a picture and no output. The lambda opens and closes its own stderr capture, so
    // it must not be called while another is running.
    auto loads = [](Image* (*load)(const char*), const std::string& path) {
        testing::internal::CaptureStderr();
        Image* image = load(path.c_str());
        const std::string said = testing::internal::GetCapturedStderr();
        DestroyImage(image);
        return image != nullptr && said.empty();
    };
    {
        PictureBoundScope bound(PictureBound{64, 64});
        EXPECT_FALSE(loads(LoadTGA, wide));
        EXPECT_FALSE(loads(LoadJPG, tall));
        EXPECT_TRUE(loads(LoadTGA, fits));
        // Another thread reads for another use.
        Image* other = std::async(std::launch::async, [&] { return LoadTGA(wide.c_str()); }).get();
        // The other thread finished while the bound was still in force here, so a bound shared
        // between threads would have made this null.
        EXPECT_NE(other, nullptr);
        DestroyImage(other);
        {
            // The inner bound replaces the outer one while it lasts: 64 x 64 is refused under 32 x
            // 32 and accepted again once this block ends.
            PictureBoundScope inner(PictureBound{32, 32});
            EXPECT_FALSE(loads(LoadTGA, fits));
        }
        EXPECT_TRUE(loads(LoadTGA, fits));
    }
    EXPECT_TRUE(loads(LoadTGA, wide));
    EXPECT_TRUE(loads(LoadJPG, tall));
}

}  // namespace
