// Runs of the generator on one thread and on several write byte-identical files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/tools/asset_picture.h"
#include "tools/asset_generator.h"

namespace {
std::string MakeTempDir() {
    char pattern[] = "/tmp/velmor-assets-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

TEST(Generator, RunsOnOneThreadAndOnSeveralWriteIdenticalFiles) {
    std::string a = MakeTempDir(), b = MakeTempDir();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    ASSERT_TRUE(AssetGenerator().writeAll(a, 1));
    // An odd count, so the building's row bands and the files split unevenly.
    ASSERT_TRUE(AssetGenerator().writeAll(b, 7));
    for (const std::string& name : AssetGenerator::fileNames()) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> first = assettest::ReadBytes(a + "/" + name);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == assettest::ReadBytes(b + "/" + name));
        // The build folder, written on all cores, holds the same output as well.
        EXPECT_TRUE(first == assettest::ReadBytes(name));
    }
    EXPECT_EQ(std::system(("rm -rf '" + a + "' '" + b + "'").c_str()), 0);
}

TEST(Generator, MissingFontIsReported) {
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_FALSE(AssetGenerator("/nonexistent-fonts").writeAll(dir));
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}
}  // namespace
