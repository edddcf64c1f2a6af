// The data folder is the first candidate holding the menu's New button, and the candidate list
// reads as the folders a player would look in.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

TEST(DataFolderTest, FirstCandidateWithTheNewButtonWins) {
    imagetest::TempDir dir;
    namespace fs = std::filesystem;
    // No pic/ at all; pic/ without the button; the button in a name with spaces; a second one.
    fs::create_directories(dir.path("empty"));
    fs::create_directories(dir.path("half/pic/GUI"));
    dir.write("half/pic/GUI/btnexit.jpg", {1});
    fs::create_directories(dir.path("with space/pic/GUI"));
    dir.write("with space/pic/GUI/btnnew.jpg", {1});
    fs::create_directories(dir.path("later/pic/GUI"));
    dir.write("later/pic/GUI/btnnew.jpg", {1});
    // A folder named like the file is no picture.
    fs::create_directories(dir.path("dirnamed/pic/GUI/btnnew.jpg"));

    struct Case {
        std::vector<std::string> candidates;
        std::string found;
    };
    const Case kCases[] = {
        {{}, ""},
        {{dir.path("missing"), dir.path("empty"), dir.path("half")}, ""},
        {{dir.path("dirnamed")}, ""},
        {{dir.path("empty"), dir.path("half"), dir.path("with space"), dir.path("later")}, dir.path("with space")},
        {{dir.path("later"), dir.path("with space")}, dir.path("later")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.candidates));
        EXPECT_EQ(FirstDataFolder(c.candidates), c.found);
    }
}

TEST(DataFolderTest, CandidatesEndBesideTheExecutableAndAreCleanPaths) {
    const std::vector<std::string> folders = DataFolderCandidates("/opt/my games/velmor/bin/velmor");
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.back(), "/opt/my games/velmor/bin");
    for (const std::string& f : folders) {
        EXPECT_NE(f.back(), '/') << f;
        EXPECT_EQ(f.find("/../"), std::string::npos) << f;
        EXPECT_EQ(std::count(folders.begin(), folders.end(), f), 1) << f;
    }
    // Without a known executable only the installed folder is left to try.
    const std::vector<std::string> installedOnly = DataFolderCandidates("");
    EXPECT_LE(installedOnly.size(), 1u);
    if (!installedOnly.empty()) {
        EXPECT_EQ(installedOnly.front(), folders.front());
    }
}

}  // namespace
