// Runs of the generator on one thread and on several write byte-identical files.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/tools/asset_picture.h"
#include "tools/asset_generator.h"

namespace {

TEST(Generator, RunsOnOneThreadAndOnSeveralWriteIdenticalFiles) {
    const imagetest::TempDir a, b;
    ASSERT_FALSE(a.folder().empty());
    ASSERT_FALSE(b.folder().empty());
    ASSERT_TRUE(AssetGenerator().writeAll(a.folder(), 1));
    // An odd count, so the building's bands and the files split unevenly over the threads.
    ASSERT_TRUE(AssetGenerator().writeAll(b.folder(), 7));
    for (const std::string& name : AssetGenerator::fileNames()) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> first = assettest::ReadBytes(a.path(name));
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == assettest::ReadBytes(b.path(name)));
        // The build folder, written on all cores, holds the same output as well.
        EXPECT_TRUE(first == assettest::ReadBytes(name));
    }
}

TEST(Generator, MissingFontIsReported) {
    const imagetest::TempDir dir;
    ASSERT_FALSE(dir.folder().empty());
    EXPECT_FALSE(AssetGenerator("/nonexistent-fonts").writeAll(dir.folder()));
}

}  // namespace
