// Options start with two dashes, so they never meet GLUT's own single-dash ones.
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/data_folder.h"

namespace {

// GLUT's X11 options; the first two take a value.
bool IsGlutOptionWithValue(const char* arg) {
    return std::strcmp(arg, "-display") == 0 || std::strcmp(arg, "-geometry") == 0;
}

bool IsGlutFlag(const char* arg) {
    static const char* const kFlags[] = {"-direct", "-indirect", "-iconic", "-gldebug", "-sync"};
    for (const char* flag : kFlags)
        if (std::strcmp(arg, flag) == 0) return true;
    return false;
}

// A whole decimal number in [min, max], nothing before or after it.
bool ParseNumber(const std::string& text, long long min, long long max, long long* value) {
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < min || n > max) return false;
    *value = n;
    return true;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    if (argc > 0) line.glutArgs.push_back(argv[0]);
    auto refuse = [&line](const std::string& why) {
        if (line.error.empty()) line.error = why;
    };

    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string arg = argv[i];
        if (IsGlutOptionWithValue(argv[i])) {
            if (i + 1 >= argc) {
                refuse("option " + arg + " needs a value");
                break;
            }
            line.glutArgs.push_back(argv[i]);
            line.glutArgs.push_back(argv[++i]);
            continue;
        }
        if (IsGlutFlag(argv[i])) {
            line.glutArgs.push_back(argv[i]);
            continue;
        }

        // "--name value" and "--name=value" both work for the options that take a value.
        std::string name = arg;
        std::string value;
        bool hasInlineValue = false;
        const size_t equals = arg.find('=');
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasInlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (hasInlineValue) return true;
            if (i + 1 >= argc) {
                refuse("option " + name + " needs a value");
                return false;
            }
            value = argv[++i];
            return true;
        };
        auto noValue = [&]() -> bool {
            if (hasInlineValue) refuse("option " + name + " takes no value");
            return !hasInlineValue;
        };

        if (name == "--help") {
            if (noValue()) line.help = true;
        } else if (name == "--version") {
            if (noValue()) line.version = true;
        } else if (name == "--window") {
            if (noValue()) line.window = true;
        } else if (name == "--assist") {
            if (noValue()) line.assist = true;
        } else if (name == "--seed") {
            long long seed = 0;
            if (!takeValue()) break;
            if (!ParseNumber(value, 0, 4294967295LL, &seed)) {
                refuse("--seed needs a whole number from 0 to 4294967295, not '" + value + "'");
                break;
            }
            line.seedGiven = true;
            line.seed = static_cast<uint32_t>(seed);
        } else if (name == "--record" || name == "--play-demo" || name == "--timedemo") {
            if (!takeValue()) break;
            if (value.empty()) {
                refuse("option " + name + " needs a file name");
                break;
            }
            std::string& path = name == "--record"      ? line.recordPath
                                : name == "--play-demo" ? line.demoPath
                                                        : line.timedemoPath;
            path = value;
        } else if (name == "--screenshot") {
            if (!takeValue()) break;
            const size_t colon = value.find(':');
            long long tick = 0;
            const bool atEnd = colon != std::string::npos && value.substr(0, colon) == "end";
            if (atEnd) tick = kScreenshotAtEnd;
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                (!atEnd && !ParseNumber(value.substr(0, colon), 0, 2147483647LL, &tick))) {
                refuse("--screenshot needs TICK:PATH, a tick from 0 (or end) and a file name, not '" + value + "'");
                break;
            }
            line.screenshots.push_back({static_cast<int32_t>(tick), value.substr(colon + 1)});
        } else {
            refuse("unknown option '" + arg + "'");
        }
    }

    if (line.error.empty() && !line.demoPath.empty() && !line.timedemoPath.empty())
        refuse("--play-demo and --timedemo cannot be given together");
    return line;
}

void AnchorPaths(CommandLine* line, const std::string& folder) {
    auto anchor = [&folder](std::string& path) {
        if (!path.empty()) path = (std::filesystem::path(folder) / path).string();
    };
    anchor(line->recordPath);
    anchor(line->demoPath);
    anchor(line->timedemoPath);
    for (ScreenshotRequest& shot : line->screenshots) anchor(shot.path);
}

void PrintUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [option]... [GLUT option]...\n"
                 "Escape a burning building, floor by floor, to the exit at the bottom left.\n"
                 "\n"
                 "Options:\n"
                 "  --help               show this text and exit\n"
                 "  --version            show the version and exit\n"
                 "  --window             open an 800 x 600 window instead of full screen\n"
                 "  --assist             armed doors show a warning before they burst\n"
                 "  --seed N             lay out every play-through from seed N\n"
                 "  --record FILE        write the next play-through to FILE as a demo\n"
                 "  --play-demo FILE     play the demo in FILE at once\n"
                 "  --timedemo FILE      play the demo in FILE as fast as possible, print the timing, exit\n"
                 "  --screenshot T:PATH  after the frame of tick T, write it to PATH as a PNG (repeatable);\n"
                 "                       T end: the frame in which the run ends (GAME OVER, WELL DONE)\n"
                 "GLUT's own options (-display, -geometry, -sync, ...) are passed on to it.\n"
                 "\n"
                 "Controls:\n"
                 "  Left / Right arrow   walk (d and f do the same)\n"
                 "  Up arrow (e)         jump\n"
                 "  Down arrow (g)       crouch; crouch-walk with Left / Right\n"
                 "  Esc                  leave the play-through for the title menu\n"
                 "  P                    pause; M sound off and on; F11 full screen\n"
                 "  Mouse                the title menu: New starts, Exit ends the game\n"
                 "  Enter, Q             the title menu: start, end the game\n"
                 "  A                    the title menu: assist on or off (ASSIST shows while on)\n",
                 program);
    std::fprintf(out, "\nData: pic/ and sfx/ in the working folder; without pic/ there, the first of\n");
    for (const std::string& folder : DataFolderCandidates(ExecutablePath()))
        std::fprintf(out, "  %s\n", folder.c_str());
    std::fprintf(out, "that holds pic/GUI/btnnew.jpg.\n");
}
