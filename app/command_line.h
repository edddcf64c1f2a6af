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

// One of the game's options. The parser and --help read this table; a test holds the README and
// the manual page to it.
struct OptionSpec {
    const char* name;  // "--window"
    const char* shortName;  // "-h", or null
    const char* valueName;  // what follows the name ("FILE"), or null for a switch
    const char* help;  // for --help; lines after the first follow a '\n'
    // Stores what the option says into `line`; returns why `value` is refused, or "".
    std::string (*apply)(const OptionSpec& option, const std::string& value, CommandLine* line);
};

// The game's options, in the order --help lists them.
const std::vector<OptionSpec>& GameOptions();

// "-h, --help", "--seed N": how --help, the README and the manual page name an option.
std::string OptionSynopsis(const OptionSpec& option);

// GLUT's own X11 options, which go to glutInit with their value.
struct GlutOptionSpec {
    const char* name;
    bool takesValue;
};
const std::vector<GlutOptionSpec>& GlutOptions();

// One line of the controls that --help, the README and the manual page list.
struct ControlSpec {
    const char* keys;  // "Left / Right arrow"
    const char* action;
};
const std::vector<ControlSpec>& Controls();

// Reads argv; never exits. With no arguments every field keeps its default and glutArgs holds
// argv[0] alone. The strings in glutArgs point into argv. "--" ends the options; the game takes
// no other arguments, so anything after it is refused.
CommandLine ParseCommandLine(int argc, char** argv);

// Makes the file names of --record, --play-demo, --timedemo and --screenshot absolute against
// `folder`, so they keep meaning the folder the player started in after the game changes to
// its data folder. Absolute names stay as they are.
void AnchorPaths(CommandLine* line, const std::string& folder);

// The usage text: the options, the controls and where the game looks for its data.
void PrintUsage(std::FILE* out, const char* program);

// What a refused command line prints: the reason, and where to read more.
void PrintRefusal(std::FILE* out, const std::string& error);
