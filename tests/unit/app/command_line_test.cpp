// The game's own options are picked out of argv; GLUT's pass through in order; the rest is refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs argument lists through ParseCommandLine and checks the option fields, the arguments kept
// for GLUT and the error text, then has AnchorPaths rewrite the file names. Parse puts the program
// name in front and takes the argv pointers only after that insertion, which may move the strings.
// Its storage is static so that a result still pointing into argv stays valid after the return,
// but only until the next Parse replaces the strings; a test that reads GlutArgs does so before
// parsing again.
CommandLine Parse(std::vector<std::string> args) {
    static std::vector<std::string> storage;
    storage = std::move(args);
    storage.insert(storage.begin(), "velmor");
    static std::vector<char*> argv;
    argv.clear();
    for (std::string& a : storage) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::vector<std::string> GlutArgs(const CommandLine& line) {
    return std::vector<std::string>(line.glutArgs.begin(), line.glutArgs.end());
}

TEST(CommandLineTest, NoArgumentsIsThePlainGame) {
    const CommandLine line = Parse({});
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.help || line.version || line.window || line.assist || line.seedGiven);
    EXPECT_TRUE(line.recordPath.empty() && line.demoPath.empty() && line.timedemoPath.empty());
    EXPECT_TRUE(line.screenshots.empty());
    // The program name stays first in what GLUT gets, even with nothing else to pass on.
    EXPECT_EQ(GlutArgs(line), std::vector<std::string>{"velmor"});
}

TEST(CommandLineTest, OwnOptionsAreReadAndGlutOptionsPassThroughInOrder) {
    // Mixes both spellings of a value, as a separate word and after an equals sign, with GLUT
    // options around them. The word after -display or -geometry travels with its option, whereas a
    // lone word such as stray is refused.
    const CommandLine line =
        Parse({"-display", ":7", "--window", "--seed", "42", "-sync", "--assist", "--record=run.demo", "--screenshot",
               "0:a.png", "--screenshot=250:dir/b c.png", "--screenshot", "end:e.png", "-geometry", "800x600+0+0"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.window);
    EXPECT_TRUE(line.assist);
    EXPECT_TRUE(line.seedGiven);
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.recordPath, "run.demo");
    ASSERT_EQ(line.screenshots.size(), 3u);
    EXPECT_EQ(line.screenshots[0].tick, 0);
    EXPECT_EQ(line.screenshots[0].path, "a.png");
    EXPECT_EQ(line.screenshots[1].tick, 250);
    EXPECT_EQ(line.screenshots[1].path, "dir/b c.png");
    EXPECT_EQ(line.screenshots[2].tick, kScreenshotAtEnd);
    EXPECT_EQ(line.screenshots[2].path, "e.png");
    EXPECT_EQ(GlutArgs(line),
              (std::vector<std::string>{"velmor", "-display", ":7", "-sync", "-geometry", "800x600+0+0"}));
}

TEST(CommandLineTest, ShortHelpAndTheEndOfTheOptions) {
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--window", "-h"}).help);
    // "--" ends the options and is not handed to GLUT.
    const CommandLine ended = Parse({"-sync", "--window", "--"});
    EXPECT_EQ(ended.error, "");
    EXPECT_TRUE(ended.window);
    EXPECT_EQ(GlutArgs(ended), (std::vector<std::string>{"velmor", "-sync"}));
    // The value of an option that takes one may be "--" or start with a dash.
    EXPECT_EQ(Parse({"--record", "--"}).recordPath, "--");
    // Here -h is taken as the demo's file name, not as a request for help.
    EXPECT_EQ(Parse({"--play-demo", "-h"}).demoPath, "-h");
}

TEST(CommandLineTest, SeedTakesTheWholeUnsignedRange) {
    EXPECT_EQ(Parse({"--seed", "0"}).seed, 0u);
    // This is 2^32 - 1, the largest seed accepted; one more, 4294967296, is among the refused
    // cases below.
    EXPECT_EQ(Parse({"--seed=4294967295"}).seed, 4294967295u);
}

TEST(CommandLineTest, RefusedCommandLines) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;  // the error line names what was wrong
    };
    // Beyond unknown options, the table holds missing or empty values, values given to plain
    // switches, numbers out of range and two demo modes at once. After "--" even an option that is
    // valid before it is refused.
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"-x"}, "-x"},
        {{"stray"}, "stray"},
        {{"--seed"}, "--seed"},
        {{"--seed", "12ab"}, "12ab"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--help=yes"}, "--help"},
        {{"--record"}, "--record"},
        {{"--record="}, "--record"},
        {{"--screenshot", "12"}, "12"},
        {{"--screenshot", "x:a.png"}, "x:a.png"},
        {{"--screenshot", "-5:a.png"}, "-5:a.png"},
        {{"--screenshot", "5:"}, "5:"},
        {{"--screenshot", "end:"}, "end:"},
        {{"-display"}, "-display"},
        {{"--play-demo", "a", "--timedemo", "b"}, "together"},
        {{"-h=1"}, "-h=1"},
        {{"--window=no"}, "--window"},
        {{"--=x"}, "--=x"},
        {{"--", "--window"}, "--window"},
        {{"--", "-sync"}, "-sync"},
        {{"--", "--"}, "--"},
        {{"-geometry"}, "-geometry"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args);
        // A command line that was wrongly accepted fails here too, since an empty error contains
        // none of the expected texts.
        EXPECT_NE(line.error.find(c.mentions), std::string::npos)
            << "args starting " << c.args[0] << ": error '" << line.error << "'";
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << "the reason is one line: " << line.error;
    }
}

}  // namespace

namespace {

// The game may change to its data folder after reading the command line; the files named on it
// still mean the folder it was started in.
TEST(CommandLineTest, FileNamesAreAnchoredToTheStartingFolder) {
    CommandLine line =
        Parse({"--record", "runs/a.demo", "--screenshot", "5:/tmp/abs.png", "--screenshot", "9:my shots/b.png"});
    ASSERT_EQ(line.error, "");
    AnchorPaths(&line, "/home/player/my games");
    // A relative name gets the folder and a slash in front, while one that starts with a slash
    // stays as it is.
    EXPECT_EQ(line.recordPath, "/home/player/my games/runs/a.demo");
    EXPECT_EQ(line.screenshots[0].path, "/tmp/abs.png");
    EXPECT_EQ(line.screenshots[1].path, "/home/player/my games/my shots/b.png");
    // An option that was not given keeps its empty path; with the folder put in front, it would
    // look as if a file had been named.
    EXPECT_EQ(line.demoPath, "");
    EXPECT_EQ(line.timedemoPath, "");

    CommandLine demo = Parse({"--timedemo=t.demo"});
    AnchorPaths(&demo, "/srv");
    EXPECT_EQ(demo.timedemoPath, "/srv/t.demo");
}

}  // namespace
