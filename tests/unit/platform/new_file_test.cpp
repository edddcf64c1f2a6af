// New files beside a target: made under a name of their own, never through what is planted.
#include "platform/new_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Checks against the real file system that a file made beside its target can be written, closed
// and renamed over it without touching what symbolic links at the expected names point to, and
// that a probe tells beforehand whether a path can be written. The creating call hands back both
// the open stream and the name it chose, which the later rename needs.
TEST(NewFileTest, TheNewFileIsOursWhateverStandsAtTheUsualNames) {
    imagetest::TempDir dir;
    const std::string path = dir.path("shot.png");
    const std::string target = dir.write("target", {'k', 'e', 'e', 'p'});
    ASSERT_EQ(symlink(target.c_str(), (path + ".part").c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    std::string newPath, error;
    std::FILE* file = CreateFileBeside(path, &newPath, &error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(newPath.rfind(path + ".", 0), 0u) << newPath;
    struct stat info;
    // lstat examines the entry itself; stat would follow a link and report the regular file behind
    // it.
    ASSERT_EQ(lstat(newPath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    std::fputs("new", file);
    std::fclose(file);
    ASSERT_EQ(std::rename(newPath.c_str(), path.c_str()), 0);
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link is replaced, not followed";
    std::FILE* kept = std::fopen(target.c_str(), "rb");
    // Zero-filled and read one byte short of its size, so the text stays terminated for the
    // comparison.
    char text[8] = {};
    ASSERT_NE(kept, nullptr);
    std::fread(text, 1, sizeof text - 1, kept);
    std::fclose(kept);
    EXPECT_STREQ(text, "keep");
}

TEST(NewFileTest, WhereNoFileCanBeMadeItIsSaidBeforehand) {
    imagetest::TempDir dir;
    std::string error;
    EXPECT_TRUE(CanWriteFileAt(dir.path("run.vdemo"), &error)) << error;
    // An empty name gives the folder itself.
    EXPECT_FALSE(CanWriteFileAt(dir.path(""), &error));
    EXPECT_EQ(error, "it is a folder");
    EXPECT_FALSE(CanWriteFileAt(dir.path("missing/run.vdemo"), &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path(""))) << "the probe left a file behind";
}

}  // namespace
