// The game's own command-line options, picked out before GLUT sees the rest.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The tick of `--screenshot end:PATH`: the frame in which the hero dies or wins.
constexpr int32_t kScreenshotAtEnd = -1;

// After the frame of `tick`, the frame is written to `path`.
struct ScreenshotRequest {
    int32_t tick;
    std::string path;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool window = false;  // open the 800 x 600 window instead of trying full-screen game mode
    bool assist = false;
    bool seedGiven = false;
    uint32_t seed = 0;
    std::string recordPath;  // empty: no recording
    std::string demoPath;  // --play-demo
    std::string timedemoPath;  // --timedemo
    std::vector<ScreenshotRequest> screenshots;
    // argv[0] and GLUT's own options with their values, in their order, for glutInit.
    std::vector<char*> glutArgs;
    // Non-empty when the command line is refused: the one line that says why.
    std::string error;
};

// Reads argv; never exits. With no arguments every field keeps its default and glutArgs holds
// argv[0] alone. The strings in glutArgs point into argv.
CommandLine ParseCommandLine(int argc, char** argv);

// Makes the file names of --record, --play-demo, --timedemo and --screenshot absolute against
// `folder`, so they keep meaning the folder the player started in after the game changes to
// its data folder. Absolute names stay as they are.
void AnchorPaths(CommandLine* line, const std::string& folder);

// The usage text: the options, the controls and where the game looks for its data.
void PrintUsage(std::FILE* out, const char* program);
